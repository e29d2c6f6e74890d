// What can stand on a square, and its letter in a position's text.
#pragma once

#include <string>
#include <string_view>

namespace torvik {
namespace OndrixUtils {

// The values are fixed; the rooks do come black first.
enum class ChessPieces {
    King_W,
    King_B,
    Queen_W,
    Queen_B,
    Rook_B,
    Rook_W,
    Knight_W,
    Knight_B,
    Bishop_W,
    Bishop_B,
    Pawn_W,
    Pawn_B,
    Coin_W,
    Coin_B,
    BLOCKER_W,
    BLOCKER_B,
    Empty,
};

// These three throw a NotationError for a letter or piece they have no answer for.
ChessPieces ChessPiecesCharsToEnums(char letter);
char ChessPiecesEnumToChars(ChessPieces piece);
// 'w' or 'b'. Empty has no side.
char ChessPiecesSide(ChessPieces piece);

// Empty for an unknown letter.
ChessPieces FenAlphaPieceToEnum(char letter);

// "white", "black" or nothing, for analytics.
std::string GetColorFromFen(std::string_view fen);

}  // namespace OndrixUtils

using OndrixUtils::ChessPieces;

}  // namespace torvik
