/*
 * Converts moves and squares to and from text such as "e7e8q", through the notation helpers that
 * count rows from the top.
 */
#include "backend/chess/Move.h"

#include "support/notation/ChessUtils.h"

namespace torvik::chess {

Move Move::FromText(std::string_view text) {
    // A fifth letter outside the list gives npos, which fails the range below just as a pawn or
    // king does; the length test then refuses the text.
    const std::size_t promotion = text.size() == 5 ? kKindLetters.find(text.back()) : NoKind;
    const bool isPromotion = promotion >= Knight && promotion <= Queen;
    if (text.size() != (isPromotion ? 5 : 4)) throw NotationError("The move is malformed");
    return {SquareFromText(text.substr(0, 2)), SquareFromText(text.substr(2, 2)),
            static_cast<Kind>(promotion)};
}

std::string Move::Text() const {
    std::string text = SquareText(from) + SquareText(to);
    if (promotion != NoKind) text += kKindLetters[promotion];
    return text;
}

Square SquareFromText(std::string_view text) {
    const auto [row, file] = ChessUtils::PosToIdx(text, 8);
    if (text.size() != 2 || file > 7) throw NotationError("The square is not on a chess board");
    // Row 0 is the eighth rank: e4 is row 4, file 4, so 3 * 8 + 4 = 28.
    return (7 - row) * 8 + file;
}

std::string SquareText(Square square) {
    return ChessUtils::IdxToPos(7 - RankOf(square), FileOf(square), 8);
}

}  // namespace torvik::chess
