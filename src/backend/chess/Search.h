// Looking ahead: exactly, for forced mates, and roughly, for a sensible move.
#pragma once

#include <optional>
#include <vector>

#include "backend/chess/Position.h"

namespace torvik::chess {

inline constexpr int kMateScore = 100'000;

// Mate in at most that many moves against any defence: whether this first move forces it, whether any does,
// and all that do.
bool ForcesMate(const Position& position, Move move, int moves);
bool CanMate(const Position& position, int moves);
std::vector<Move> MatingKeys(const Position& position, int moves);

// The position's worth to the side to move, after `depth` half-moves and the exchanges that follow. Exact
// only between the two bounds.
int Score(const Position& position, int depth, int alpha = -kMateScore, int beta = kMateScore);

// The legal moves, the best-looking first. Special moves come last, as the game's board cannot show them.
std::vector<Move> RankedMoves(const Position& position);

// A mate if there is one, else the first of RankedMoves that holds out longest against a mate in two.
// Nothing when there is no move. Its effort is bounded, whatever the position.
std::optional<Move> BestDefence(const Position& position);

}  // namespace torvik::chess
