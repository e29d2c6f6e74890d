#pragma once

#include "engine/scene/Node.h"

namespace torvik::scenes {

// Coins, trophies and the settings button along the top of the screen. Its parent must outlive the scenes.
void AddCounterBar(Node& parent);

}  // namespace torvik::scenes
