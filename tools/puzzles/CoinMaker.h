// Makes coin boards: short walls go up, then a piece takes a random walk among them and leaves
// coins where it lands. The board is kept if no shorter route exists.
#pragma once

#include <optional>

#include "backend/protocol/BattleConfig.h"
#include "tools/puzzles/Dice.h"

namespace torvik::puzzles {

// Nothing when this throw of the dice gives no good board.
std::optional<PuzzleConfig> MakeCoinBoard(Dice& dice);

}  // namespace torvik::puzzles
