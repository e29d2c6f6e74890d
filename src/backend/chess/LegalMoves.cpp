/*
 * Generates moves in two stages: Targets gives where a piece can go by its own movement, and
 * FindMove drops those that leave the king attacked. Only moves that RiskyPieces marks, or that
 * land on the en passant square, are played out to see. The public functions differ in the
 * destinations they allow and in whether they stop at the first move.
 */
#include "backend/chess/LegalMoves.h"

#include <algorithm>

namespace torvik::chess {
namespace {

constexpr Bitboard kEverywhere = ~Bitboard{0};

Bitboard PawnTargets(const Position& position, Square from) {
    const Colour us = position.SideToMove();
    const Bitboard empty = ~position.Occupied();
    // Stays on the board only because a sound position has no pawn on the first or last rank.
    Bitboard steps = Bit(from + Forward(us)) & empty;
    // The second step needs the first to be free: from e2 (12) it tries 20, then 28.
    if (steps && RankOf(SeenBy(us, from)) == 1) steps |= Bit(from + 2 * Forward(us)) & empty;

    Bitboard prey = position.Pieces(Other(us));
    if (position.EnPassant() != kNoSquare) prey |= Bit(position.EnPassant());
    return steps | (PawnAttacks(us, from) & prey);
}

Bitboard CastlingTargets(const Position& position, Square king) {
    const Colour us = position.SideToMove();
    Bitboard targets = 0;
    for (const Square rook : Each{position.CastlingRooks() & position.Pieces(us)}) {
        const int step = rook > king ? 1 : -1;
        // All squares up to the rook must be empty, b1 included, though b1 may be attacked.
        if (Between(king, rook) & position.Occupied()) continue;
        // Tests the king's square and the one it crosses. The landing square is left to FindMove,
        // which plays out every king move.
        if (!position.IsInCheck() && !position.Attackers(Other(us), king + step))
            targets |= Bit(king + 2 * step);
    }
    return targets;
}

// Where the piece could go if its own king's safety did not matter.
Bitboard Targets(const Position& position, Kind kind, Square from) {
    if (kind == Pawn) return PawnTargets(position, from);
    const Bitboard targets =
        Attacks(kind, from, position.Occupied()) & ~position.Pieces(position.SideToMove());
    return kind == King ? targets | CastlingTargets(position, from) : targets;
}

// The pieces whose moves might leave the king attacked: all of them in check, else the king and the pinned.
Bitboard RiskyPieces(const Position& position) {
    if (position.IsInCheck()) return kEverywhere;
    const Colour us = position.SideToMove();
    const Square king = position.KingOf(us);
    // The side's own pieces that stand first on a line from the king.
    const Bitboard shields = Attacks(Queen, king, position.Occupied()) & position.Pieces(us);
    Bitboard risky = Bit(king);
    // With the shields lifted, any attacker that appears was held off by one of them. With a king
    // on e1, a rook on e4 and an enemy rook on e8, e2 to e7 become risky; the empty squares among
    // them do no harm.
    for (const Square pinner : Each{position.Attackers(Other(us), king, position.Occupied() & ~shields)}) {
        risky |= Between(king, pinner);
    }
    return risky;
}

// Offers `found` each legal move onto `destinations` until it answers true; a promotion is offered once,
// with no piece chosen.
template <class Found>
bool FindMove(const Position& position, Bitboard destinations, Found found) {
    const Colour us = position.SideToMove();
    const Bitboard risky = RiskyPieces(position);
    for (const Kind kind : {King, Queen, Rook, Bishop, Knight, Pawn}) {
        for (const Square from : Each{position.Pieces(us, kind)}) {
            for (const Square to : Each{Targets(position, kind, from) & destinations}) {
                // En passant takes two pawns off the board's lines at once, which can open a rank
                // that the pin test thought closed, so it is always tried.
                const bool needsTrying = (risky & Bit(from)) || to == position.EnPassant();
                if (needsTrying && position.After({from, to}).IsInCheck(us)) continue;
                if (found(Move{from, to})) return true;
            }
        }
    }
    return false;
}

std::vector<Move> MovesOnto(const Position& position, Bitboard destinations) {
    const Colour us = position.SideToMove();
    // Pawns one step from the last rank; each of their moves is a promotion and becomes four.
    const Bitboard promoting = position.Pieces(us, Pawn) & RankMask(us == White ? 6 : 1);
    std::vector<Move> moves;
    moves.reserve(64);
    FindMove(position, destinations, [&](Move move) {
        if (promoting & Bit(move.from)) {
            for (const Kind kind : {Queen, Rook, Bishop, Knight}) moves.push_back({move.from, move.to, kind});
        } else {
            moves.push_back(move);
        }
        return false;
    });
    return moves;
}

}  // namespace

std::vector<Move> LegalMoves(const Position& position) {
    return MovesOnto(position, kEverywhere);
}

// En passant lands on an empty square, so it is not among these.
std::vector<Move> LegalCaptures(const Position& position) {
    return MovesOnto(position, position.Pieces(Other(position.SideToMove())));
}

// The promotion piece is compared too: a pawn's e7e8 without a letter matches none of the four
// generated moves.
bool IsLegal(const Position& position, Move move) {
    return std::ranges::count(MovesOnto(position, Bit(move.to)), move) > 0;
}

bool HasLegalMove(const Position& position) {
    return FindMove(position, kEverywhere, [](Move) { return true; });
}

bool IsCheckmate(const Position& position) {
    return position.IsInCheck() && !HasLegalMove(position);
}

}  // namespace torvik::chess
