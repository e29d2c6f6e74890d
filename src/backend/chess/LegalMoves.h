// The legal moves of a sound position, castling, en passant and promotion included.
#pragma once

#include <vector>

#include "backend/chess/Position.h"

namespace torvik::chess {

std::vector<Move> LegalMoves(const Position& position);
// Those that land on an enemy piece.
std::vector<Move> LegalCaptures(const Position& position);
bool IsLegal(const Position& position, Move move);
bool HasLegalMove(const Position& position);
bool IsCheckmate(const Position& position);

}  // namespace torvik::chess
