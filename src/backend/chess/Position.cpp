/*
 * Holds the board as one set of squares per colour and one per kind, which must always agree, so
 * changes go through Put and Clear. After copies the position and plays a move on the copy without
 * checking that it is legal; move generation relies on this to try moves. AfterLifting moves a
 * piece with no regard to the rules and drops the history.
 */
#include "backend/chess/Position.h"

#include <cstdlib>

namespace torvik::chess {

Kind Position::KindAt(Square square) const {
    for (const Kind kind : {Pawn, Knight, Bishop, Rook, Queen, King}) {
        if (kinds_[kind] & Bit(square)) return kind;
    }
    return NoKind;
}

// Looks outward from the square: a piece attacks it if the same kind standing there would attack
// that piece. Pawns need the other colour, as white attackers of e4 stand on d3 and f3, where a
// black pawn on e4 captures. The caller may pass an `occupied` with pieces removed to see through
// them.
Bitboard Position::Attackers(Colour side, Square square, Bitboard occupied) const {
    return sides_[side] & ((PawnAttacks(Other(side), square) & kinds_[Pawn]) |
                           (Attacks(Knight, square, occupied) & kinds_[Knight]) |
                           (Attacks(Bishop, square, occupied) & (kinds_[Bishop] | kinds_[Queen])) |
                           (Attacks(Rook, square, occupied) & (kinds_[Rook] | kinds_[Queen])) |
                           (Attacks(King, square, occupied) & kinds_[King]));
}

bool Position::IsSound() const {
    for (const Colour side : {White, Black}) {
        if (Count(Pieces(side, King)) != 1 || Count(Pieces(side)) > 16) return false;
    }
    // The side that has just moved may not be in check; the king count above comes first because
    // this looks for that king.
    return !(kinds_[Pawn] & (RankMask(0) | RankMask(7))) && !IsInCheck(Other(sideToMove_));
}

bool Position::IsSpecial(Move move) const {
    const Kind kind = KindAt(move.from);
    return move.promotion != NoKind || (kind == Pawn && move.to == enPassant_) ||
           (kind == King && std::abs(move.to - move.from) == 2);
}

Position Position::After(Move move) const {
    const Colour us = sideToMove_;
    const Kind kind = KindAt(move.from);
    Position next = *this;
    next.Clear(move.from);
    // Must come before Put, which only adds bits and would leave a captured piece on the same
    // square.
    next.Clear(move.to);
    next.Put(us, move.promotion == NoKind ? kind : move.promotion, move.to);
    // A right is lost when its rook leaves or is captured; for other squares this changes nothing.
    next.castlingRooks_ &= ~(Bit(move.from) | Bit(move.to));
    next.enPassant_ = kNoSquare;

    if (kind == Pawn) {
        // For a double step this is the square jumped over, and for an en passant capture the
        // square of the captured pawn: landing on e6 removes the pawn on e5.
        const Square behind = move.to - Forward(us);
        if (move.to == enPassant_) next.Clear(behind);
        // True only for a double step with an enemy pawn placed to capture: after e2e4 the square
        // e3 is recorded only if a black pawn stands on d4 or f4.
        if (move.from == behind - Forward(us) && (PawnAttacks(us, behind) & Pieces(Other(us), Pawn))) {
            next.enPassant_ = behind;
        }
    } else if (kind == King) {
        next.castlingRooks_ &= ~RankMask(us == White ? 0 : 7);
        if (std::abs(move.to - move.from) == 2) {
            next.Clear(SeenBy(us, move.to > move.from ? 7 : 0));
            // The rook lands midway: for e1g1, (4 + 6) / 2 = 5, which is f1.
            next.Put(us, Rook, (move.from + move.to) / 2);
        }
    }

    // Reads the board before the move, where a captured piece still stands on the target.
    next.quietPlies_ = kind == Pawn || (Occupied() & Bit(move.to)) ? 0 : quietPlies_ + 1;
    next.moveNumber_ += us == Black;
    next.sideToMove_ = Other(us);
    return next;
}

Position Position::AfterLifting(Move move) const {
    Position next = WithoutHistory();
    next.Clear(move.from);
    next.Clear(move.to);
    // The colour comes from the piece, not from the side to move, so either side's piece may be
    // moved. From an empty square, the move only empties the target.
    if (const Kind kind = KindAt(move.from); kind != NoKind) {
        next.Put(sides_[White] & Bit(move.from) ? White : Black, kind, move.to);
    }
    next.sideToMove_ = Other(sideToMove_);
    return next;
}

// Keeps the pieces and the side to move.
Position Position::WithoutHistory() const {
    Position fresh = *this;
    fresh.castlingRooks_ = 0;
    fresh.enPassant_ = kNoSquare;
    fresh.quietPlies_ = 0;
    fresh.moveNumber_ = 1;
    return fresh;
}

void Position::Put(Colour side, Kind kind, Square square) {
    sides_[side] |= Bit(square);
    kinds_[kind] |= Bit(square);
}

void Position::Clear(Square square) {
    const Bitboard others = ~Bit(square);
    for (Bitboard& squares : sides_) squares &= others;
    for (Bitboard& squares : kinds_) squares &= others;
}

}  // namespace torvik::chess
