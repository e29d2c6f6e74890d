// How hard a mate is to find against the clock, and what kind of mate it is. The rating adds up what makes
// players overlook one: a full board, other checks that almost work, a move that goes backwards or comes
// from afar, a defender that is pinned, a net held by many pieces.
#pragma once

#include <string>

#include "tools/puzzles/MateLine.h"

namespace torvik::puzzles {

inline constexpr int kLowestRating = 600;
inline constexpr int kHighestRating = 2400;

// To the nearest ten, within the range.
int ToRating(double points);

int Rate(const MateLine& line);

// Counts what makes a position look unlike a good game: pieces left hanging, a wandering king, a boxed-in
// rook, uneven material.
int Untidiness(const MateLine& line);

// The same for mates that feel alike: the piece, where the king stands, and where the blow falls.
std::string PatternOf(const MateLine& line);

}  // namespace torvik::puzzles
