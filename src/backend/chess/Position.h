// A position of true 8 x 8 chess. It is small, so a move makes a new one and nothing is ever taken back.
#pragma once

#include <string>
#include <string_view>

#include "backend/chess/Move.h"

namespace torvik::chess {

class Position {
public:
    // Needs at least three fields. Throws a NotationError unless the position IsSound. Castling and en
    // passant rights that the placement rules out are dropped.
    static Position FromFen(std::string_view fen);
    std::string Fen() const;

    Colour SideToMove() const { return sideToMove_; }
    Bitboard Occupied() const { return sides_[White] | sides_[Black]; }
    Bitboard Pieces(Colour side) const { return sides_[side]; }
    Bitboard Pieces(Colour side, Kind kind) const { return sides_[side] & kinds_[kind]; }
    Kind KindAt(Square square) const;
    Square KingOf(Colour side) const { return *Each{Pieces(side, King)}; }
    // The corners whose rooks may still castle.
    Bitboard CastlingRooks() const { return castlingRooks_; }
    // Where a pawn of the side to move might capture en passant, or kNoSquare.
    Square EnPassant() const { return enPassant_; }

    Bitboard Attackers(Colour side, Square square, Bitboard occupied) const;
    Bitboard Attackers(Colour side, Square square) const { return Attackers(side, square, Occupied()); }
    bool IsInCheck(Colour side) const { return Attackers(Other(side), KingOf(side)) != 0; }
    bool IsInCheck() const { return IsInCheck(sideToMove_); }
    // One king and at most sixteen men a side, no pawn on an end rank, and no king that could be taken.
    bool IsSound() const;
    // Castling, en passant or promotion: the moves that the game's board cannot show.
    bool IsSpecial(Move move) const;

    // The move must follow the way its piece moves.
    Position After(Move move) const;
    // As the game's board plays a move, with no rules: whatever is on one square replaces what is on the
    // other.
    Position AfterLifting(Move move) const;
    // The same pieces at move one, with no right to castle or to capture en passant.
    Position WithoutHistory() const;

private:
    void Put(Colour side, Kind kind, Square square);
    void Clear(Square square);
    void ReadPlacement(std::string_view fen);
    void ReadCastling(std::string_view field);
    void ReadEnPassant(std::string_view field);

    Bitboard sides_[2] = {};
    Bitboard kinds_[NoKind] = {};
    Bitboard castlingRooks_ = 0;
    Square enPassant_ = kNoSquare;
    // Half-moves since a capture or a pawn's move.
    int quietPlies_ = 0;
    int moveNumber_ = 1;
    Colour sideToMove_ = White;
};

}  // namespace torvik::chess
