// A room to listen in, off the player's road: the music and effect channels, and the popup with their
// switches.
#pragma once

#include "engine/scene/Node.h"

namespace torvik::scenes {

void BuildSoundSettingsScene(Node& root);

}  // namespace torvik::scenes
