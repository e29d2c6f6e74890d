// The source of all mates: games between two sensible but short-sighted players. Wherever a natural move of
// black's would walk into a mate, that position is noted and black plays on with another.
#pragma once

#include <vector>

#include "tools/puzzles/Dice.h"
#include "tools/puzzles/MateLine.h"

namespace torvik::puzzles {

std::vector<MateLine> MatesOfOneGame(Dice& dice);

}  // namespace torvik::puzzles
