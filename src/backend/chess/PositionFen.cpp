// A Position to and from its text.
#include <fmt/format.h>

#include <cctype>
#include <charconv>

#include "backend/chess/Position.h"
#include "support/Text.h"
#include "support/notation/ChessUtils.h"

namespace torvik::chess {
namespace {

// Ties a letter of the castling field to its side and to the corner where that right's rook has to
// stand.
struct CastlingRight {
    char letter;
    Colour side;
    Square rook;
};
// Fen writes the letters in this order, so it has to stay KQkq. Squares count from a1 as 0 along
// each rank: h1 is 7, a8 is 56 and h8 is 63.
constexpr CastlingRight kCastlingRights[] = {
    {'K', White, 7}, {'Q', White, 0}, {'k', Black, 63}, {'q', Black, 56}};
constexpr Square kKingsHome = 4;

// The unsigned 16-bit target makes from_chars refuse a minus sign and anything above 65535, and
// the check on where it stopped refuses trailing text: 12 passes, while -1, 70000, 12x and an
// empty field throw.
int ReadCounter(std::string_view field) {
    std::uint16_t count = 0;
    const auto [stop, error] = std::from_chars(field.data(), field.data() + field.size(), count);
    if (error != std::errc() || stop != field.data() + field.size()) {
        throw NotationError("A move counter of the position is malformed");
    }
    return count;
}

}  // namespace

Position Position::FromFen(std::string_view fen) {
    const std::vector<std::string> fields = text::Split(text::Trim(fen), ' ');
    if (fields.size() < 3) throw NotationError("The position has fewer than three fields");
    if (fields[1] != "w" && fields[1] != "b") throw NotationError("The side to move is neither w nor b");

    Position position;
    position.sideToMove_ = fields[1] == "w" ? White : Black;
    position.ReadPlacement(fields[0]);
    // Has to come before the rights are read, because ReadCastling looks up kings and KingOf needs
    // one to be there. Counters that are left out keep their defaults, 0 and 1.
    if (!position.IsSound()) throw NotationError("No game of chess can reach this position");
    position.ReadCastling(fields[2]);
    if (fields.size() > 3) position.ReadEnPassant(fields[3]);
    if (fields.size() > 4) position.quietPlies_ = ReadCounter(fields[4]);
    if (fields.size() > 5) position.moveNumber_ = ReadCounter(fields[5]);
    return position;
}

void Position::ReadPlacement(std::string_view fen) {
    const std::vector<std::string> rows = ChessUtils::ReadRows(fen);
    if (rows.size() != 8 || rows.front().size() != 8) throw NotationError("A chess board is 8 x 8");
    for (Square square = 0; square < 64; ++square) {
        // Rows run from the top of the board down, so square 0, a1, is read from rows[7][0].
        const char letter = rows[7 - RankOf(square)][FileOf(square)];
        if (letter == ChessUtils::kEmptySquare) continue;
        const std::size_t kind = kKindLetters.find(static_cast<char>(std::tolower(letter)));
        if (kind == std::string_view::npos) throw NotationError("Chess has no coins or blockers");
        Put(std::isupper(letter) ? White : Black, static_cast<Kind>(kind), square);
    }
}

void Position::ReadCastling(std::string_view field) {
    if (field == "-") return;
    if (field.empty() || field.find_first_not_of("KQkq") != std::string_view::npos) {
        throw NotationError("The castling rights are malformed");
    }
    for (const auto& [letter, side, rook] : kCastlingRights) {
        // The king has to be at home, and the mask then keeps the right only if a rook of that
        // side stands in its corner: K without a white rook on h1 adds nothing.
        if (field.find(letter) != std::string_view::npos && KingOf(side) == SeenBy(side, kKingsHome)) {
            castlingRooks_ |= Pieces(side, Rook) & Bit(rook);
        }
    }
}

void Position::ReadEnPassant(std::string_view field) {
    if (field == "-") return;
    const Square target = SquareFromText(field);
    // Ranks count from 0, so 5 is the sixth rank as the side to move sees it. With White to move,
    // e6 is kept only if it is empty and a black pawn stands on e5; otherwise it is dropped
    // without an error.
    if (RankOf(SeenBy(sideToMove_, target)) != 5 || (Occupied() & Bit(target))) return;
    if (Pieces(Other(sideToMove_), Pawn) & Bit(target - Forward(sideToMove_))) enPassant_ = target;
}

std::string Position::Fen() const {
    std::string placement;
    for (int rank = 7; rank >= 0; --rank) {
        for (Square square = rank * 8; square < rank * 8 + 8; ++square) {
            const Kind kind = KindAt(square);
            const char letter = kind == NoKind ? ChessUtils::kEmptySquare : kKindLetters[kind];
            placement += sides_[White] & Bit(square) ? static_cast<char>(std::toupper(letter)) : letter;
        }
        if (rank > 0) placement += '/';
    }
    std::string castling;
    for (const CastlingRight& right : kCastlingRights) {
        if (castlingRooks_ & Bit(right.rook)) castling += right.letter;
    }
    return fmt::format("{} {} {} {} {} {}", ChessUtils::UndoFillFen(placement),
                       sideToMove_ == White ? 'w' : 'b', castling.empty() ? "-" : castling,
                       enPassant_ == kNoSquare ? "-" : SquareText(enPassant_), quietPlies_, moveNumber_);
}

}  // namespace torvik::chess
