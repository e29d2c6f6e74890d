// A move of 8 x 8 chess, and its text. Castling is written as the king's move.
#pragma once

#include <string>
#include <string_view>

#include "backend/chess/Bitboard.h"

namespace torvik::chess {

// In the order of Kind.
inline constexpr std::string_view kKindLetters = "pnbrqk";

struct Move {
    // Throws a NotationError for anything but two squares and perhaps a promotion letter.
    static Move FromText(std::string_view text);
    std::string Text() const;

    bool operator==(const Move&) const = default;

    Square from = 0;
    Square to = 0;
    Kind promotion = NoKind;
};

// Throws a NotationError.
Square SquareFromText(std::string_view text);
std::string SquareText(Square square);

}  // namespace torvik::chess
