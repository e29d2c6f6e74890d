/*
 * Picks the two moves of a hint from a position and the puzzle's move lists. Both lists are read
 * into board squares; one winning move is drawn and traced back to a move that a white piece can
 * make now, and the second is drawn from the remaining legal moves. The winning move is drawn
 * first, and pick is never asked for an index below zero moves.
 */
#include "companions/boosters/HintRules.h"

#include <algorithm>
#include <array>
#include <optional>

#include "support/Text.h"
#include "support/notation/ChessUtils.h"

namespace torvik {
namespace {

using Rows = std::vector<std::string>;
// Row and column.
using Square = std::array<std::size_t, 2>;

// The text is what the hint returns; the squares are there to compare moves.
struct Move {
    std::string text;
    Square from;
    Square to;
};

std::vector<Move> ReadMoves(const std::vector<std::string>& list, const Rows& rows) {
    std::vector<Move> moves;
    for (const std::string& entry : list) {
        const std::string_view move = text::Trim(entry);
        if (move.empty()) continue;
        const auto index = ChessUtils::MoveToIdx(move, static_cast<int>(rows.size()));
        const auto at = [&index](std::size_t i) { return static_cast<std::size_t>(index.at(i)); };
        moves.push_back({std::string(move), {at(0), at(1)}, {at(2), at(3)}});
    }
    return moves;
}

// In a FEN the upper-case letters are White's. A column past the end of its row counts as no white
// piece, while a row off the board throws.
bool StartsOnWhitePiece(const Move& move, const Rows& rows) {
    const std::string& row = rows.at(move.from[0]);
    return move.from[1] < row.size() &&
           std::string_view("KQRBNP").find(row[move.from[1]]) != std::string_view::npos;
}

// The winning move itself if the player has left its line.
Move NextMoveTowards(const Move& winning, const std::vector<Move>& legal, const Rows& rows) {
    Move move = winning;
    // Each step goes back to the first legal move that ends where this one starts. If the winning
    // move runs from e4 to e5 but the pawn still stands on e2, the legal move from e2 to e4 is
    // found and returned. The bound on the steps ends the search when moves lead round in a
    // circle.
    for (std::size_t steps = 0; steps <= legal.size(); ++steps) {
        if (StartsOnWhitePiece(move, rows)) return move;
        const auto earlier = std::ranges::find(legal, move.from, &Move::to);
        if (earlier == legal.end()) break;
        move = *earlier;
    }
    return winning;
}

// The best move is left out by its squares, or another promotion would be drawn over the same arrow.
std::string GetSecondBestMove(std::vector<Move> legal, const std::optional<Move>& best, const Rows& rows,
                              const PickIndex& pick) {
    std::erase_if(legal, [&](const Move& move) {
        return !StartsOnWhitePiece(move, rows) || (best && move.from == best->from && move.to == best->to);
    });
    return legal.empty() ? "" : legal[pick(legal.size())].text;
}

}  // namespace

HintMoves ChooseHintMoves(std::string_view fen, const std::vector<std::string>& legalMoves,
                          const std::vector<std::string>& winningMoves, const PickIndex& pick) {
    const Rows rows = ChessUtils::ReadRows(fen);
    const std::vector<Move> winning = ReadMoves(winningMoves, rows);
    const std::vector<Move> legal = ReadMoves(legalMoves, rows);
    std::optional<Move> best;
    if (!winning.empty()) best = NextMoveTowards(winning[pick(winning.size())], legal, rows);
    return {best ? best->text : "", GetSecondBestMove(legal, best, rows, pick)};
}

}  // namespace torvik
