// What every scene has without building it: the sounds, the popups, the toasts and the flying coins. "Init"
// adds each once and keeps it across loads.
#pragma once

#include "engine/scene/Node.h"

namespace torvik::scenes {

// One source for each sound effect, for OndrixUtils::InitSoundSystem.
Node& AddSoundsHolder(Node& parent);
Node& AddPopupLayer(Node& parent);
Node& AddToasts(Node& parent);
Node& AddFlyEffects(Node& parent);

}  // namespace torvik::scenes
