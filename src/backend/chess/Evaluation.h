// How good a position looks at a glance, in hundredths of a pawn: material, and the rules of thumb that a
// club player follows.
#pragma once

#include "backend/chess/Position.h"

namespace torvik::chess {

// By Kind.
inline constexpr int kPieceValue[] = {100, 320, 330, 500, 950, 0, 0};

int Material(const Position& position, Colour side);

// For the side to move.
int Evaluate(const Position& position);

}  // namespace torvik::chess
