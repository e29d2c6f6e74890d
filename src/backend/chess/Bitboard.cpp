/*
 * Finds attacked squares from tables of rays on an empty board, built at compile time by Reach.
 * Knights, kings and pawns read their table directly; Slide cuts the long lines at the nearest
 * pieces. Between combines the attacks from both of its squares.
 */
#include "backend/chess/Bitboard.h"

#include <array>
#include <initializer_list>

namespace torvik::chess {
namespace {

struct Step {
    int files;
    int ranks;
};
using Table = std::array<Bitboard, 64>;

constexpr Table Reach(std::initializer_list<Step> steps, int range) {
    Table table{};
    for (Square square = 0; square < 64; ++square) {
        for (const Step step : steps) {
            for (int distance = 1; distance <= range; ++distance) {
                const int file = FileOf(square) + distance * step.files;
                const int rank = RankOf(square) + distance * step.ranks;
                // File and rank are checked apart, so a step off the h-file is dropped and does
                // not wrap round to the a-file.
                if (file >= 0 && file < 8 && rank >= 0 && rank < 8) table[square] |= Bit(rank * 8 + file);
            }
        }
    }
    return table;
}

// Indexed by Colour: white captures towards higher ranks, black towards lower.
constexpr Table kPawn[] = {Reach({{-1, 1}, {1, 1}}, 1), Reach({{-1, -1}, {1, -1}}, 1)};
constexpr Table kKnight = Reach({{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}}, 1);
constexpr Table kKing = Reach({{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}, 1);
constexpr Table kFile = Reach({{0, 1}, {0, -1}}, 7);
constexpr Table kRank = Reach({{1, 0}, {-1, 0}}, 7);
constexpr Table kRising = Reach({{1, 1}, {-1, -1}}, 7);
constexpr Table kFalling = Reach({{1, -1}, {-1, 1}}, 7);

// The part of a line from the nearest piece below the square to the nearest above it.
Bitboard Slide(const Table& lines, Square square, Bitboard occupied) {
    const Bitboard line = lines[square];
    const Bitboard lower = Bit(square) - 1;
    const Bitboard above = line & occupied & ~lower;
    // The added lowest bit stands in when nothing blocks below, as counting the zeros of an empty
    // word would give 64 and a shift by -1.
    const Bitboard nearestBelow = Bit(63 - std::countl_zero((line & occupied & lower) | 1));
    // The subtraction flips every bit from the nearest piece below to the nearest above. On d1
    // with pieces on b1 and f1, 32 - 2 = 30, and 32 ^ 30 = 62 covers b1 to f1; the line then drops
    // d1 itself. With nothing above, the borrow runs to the top of the board.
    return line & (above ^ (above - nearestBelow));
}

}  // namespace

Bitboard PawnAttacks(Colour side, Square square) {
    return kPawn[side][square];
}

Bitboard Attacks(Kind kind, Square square, Bitboard occupied) {
    switch (kind) {
        case Knight: return kKnight[square];
        case Bishop: return Slide(kRising, square, occupied) | Slide(kFalling, square, occupied);
        case Rook: return Slide(kFile, square, occupied) | Slide(kRank, square, occupied);
        case Queen: return Attacks(Bishop, square, occupied) | Attacks(Rook, square, occupied);
        case King: return kKing[square];
        default: return 0;
    }
}

Bitboard Between(Square first, Square second) {
    for (const Kind slider : {Bishop, Rook}) {
        // Each square is the other's only blocker, so both rays stop there and the overlap is just
        // what lies between. Neighbours, or a square paired with itself, give an empty set.
        const Bitboard seen = Attacks(slider, first, Bit(second));
        if (seen & Bit(second)) return seen & Attacks(slider, second, Bit(first));
    }
    return 0;
}

}  // namespace torvik::chess
