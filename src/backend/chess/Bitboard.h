// The small types of 8 x 8 chess, and sets of squares as 64-bit words, with the squares each piece attacks.
#pragma once

#include <bit>
#include <cstdint>

namespace torvik::chess {

enum Colour : std::uint8_t { White, Black };
enum Kind : std::uint8_t { Pawn, Knight, Bishop, Rook, Queen, King, NoKind };

// a1 is 0, b1 is 1, h8 is 63.
using Square = int;
using Bitboard = std::uint64_t;

inline constexpr Square kNoSquare = -1;

constexpr Colour Other(Colour side) {
    return side == White ? Black : White;
}
constexpr int FileOf(Square square) {
    return square & 7;
}
constexpr int RankOf(Square square) {
    return square >> 3;
}
// The square as it looks from that side's chair: black's e8 is e1. Its own inverse.
constexpr Square SeenBy(Colour side, Square square) {
    return side == White ? square : square ^ 56;
}
// What a pawn's step adds to its square.
constexpr int Forward(Colour side) {
    return side == White ? 8 : -8;
}

constexpr Bitboard Bit(Square square) {
    return Bitboard{1} << square;
}
constexpr Bitboard FileMask(int file) {
    return Bitboard{0x0101010101010101} << file;
}
constexpr Bitboard RankMask(int rank) {
    return Bitboard{0xFF} << (8 * rank);
}
constexpr int Count(Bitboard squares) {
    return std::popcount(squares);
}

// Walks a set: for (Square square : Each{squares}).
struct Each {
    Each begin() const { return *this; }
    Each end() const { return {0}; }
    Square operator*() const { return std::countr_zero(left); }
    void operator++() { left &= left - 1; }
    bool operator==(const Each&) const = default;

    Bitboard left;
};

Bitboard PawnAttacks(Colour side, Square square);
// For any kind but a pawn. A ray includes the occupied square that stops it.
Bitboard Attacks(Kind kind, Square square, Bitboard occupied);
// The squares strictly between two that share a rank, file or diagonal; otherwise none.
Bitboard Between(Square first, Square second);

}  // namespace torvik::chess
