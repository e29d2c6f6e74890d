// The scene "Torvik": both sides' cards, the puzzle's objective, the board, and the boosters.
#pragma once

#include "engine/scene/Node.h"

namespace torvik::scenes {

void BuildBattleScene(Node& root);

}  // namespace torvik::scenes
