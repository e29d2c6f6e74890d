// The boosters' part of the battle scene.
#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"

namespace torvik {
class TorvikMatchManager;
}

namespace torvik::scenes {

inline constexpr float kBoosterBarHeight = 300;

// The three buttons on a shelf along the bottom of `root`, and the hint's arrows. Add it after the board.
void AddBoosterBar(Node& root, TorvikMatchManager& match, const Box& shelf);

}  // namespace torvik::scenes
