// Where the maker's games begin: a few moves into one of the common openings, which gives them the pawn
// structures that players know.
#pragma once

#include "backend/chess/Position.h"
#include "tools/puzzles/Dice.h"

namespace torvik::puzzles {

chess::Position PlayOpening(Dice& dice);

}  // namespace torvik::puzzles
