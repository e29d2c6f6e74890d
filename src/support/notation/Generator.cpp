/*
 * Lists the moves of one side by scanning the board and asking each piece for its own. The
 * constructor reads the FEN once into rows and a side, and every later call only reads them, so
 * the order of calls is free. Generate goes through MovesFrom, which picks a generator by letter.
 * All but the pawn's hand a table of steps to MovesAlong, and moves leave as text from IdxToMove.
 */
#include "support/notation/Generator.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "support/Text.h"
#include "support/notation/ChessUtils.h"

namespace torvik::ChessUtils {
namespace {

bool IsWhiteToMove(std::string_view fen) {
    const std::vector<std::string> fields = text::Split(fen, ' ');
    // Any second field other than a lone "w" makes black the side to move.
    return fields.size() < 2 || fields[1] == "w";
}

// No two squares give the same move, so there is nothing to weed out.
void AddAll(Generator::Moves moves, Generator::Moves& result) {
    std::ranges::move(moves, std::back_inserter(result));
}

}  // namespace

// The size is taken from board_, which must therefore stay declared before width_ and height_.
// ReadRows throws on a bad placement, so front() has a row to return.
Generator::Generator(std::string_view fen)
    : board_(ReadRows(fen)),
      width_(static_cast<int>(board_.front().size())),
      height_(static_cast<int>(board_.size())),
      isWhite_(IsWhiteToMove(fen)) {}

Generator::Moves Generator::Generate() const {
    Moves moves;
    for (int row = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column) {
            if (IsMyPieceAt(row, column)) AddAll(MovesFrom(row, column), moves);
        }
    }
    return moves;
}

Generator::Moves Generator::MovesFrom(int row, int column) const {
    // Case is dropped because Generate has already checked the side. Coins and blockers fall to
    // the default and give no moves.
    switch (std::tolower(At(row, column))) {
        case 'p': return GeneratePawnMoves(row, column);
        case 'r': return GenerateRookMoves(row, column);
        case 'n': return GenerateKnightMoves(row, column);
        case 'b': return GenerateBishopMoves(row, column);
        case 'q': return GenerateQueenMoves(row, column);
        case 'k': return GenerateKingMoves(row, column);
        default: return {};
    }
}

Generator::Moves Generator::GeneratePawnMoves(int row, int column) const {
    Moves moves;
    // Row 0 is the top, so white advances towards smaller rows. On eight rows, a white pawn on e2
    // is at row 6 and looks at row 5: e3 if empty, then f3 and d3 if an opponent stands there.
    // From the last row the step leaves the board and nothing is added.
    const int ahead = isWhite_ ? row - 1 : row + 1;
    for (const int target : {column, column + 1, column - 1}) {
        if (!IsValidPos(ahead, target)) continue;
        if (target == column ? IsEmptyPieceAt(ahead, target) : IsOppPieceAt(ahead, target)) {
            moves.push_back(IdxToMove(row, column, ahead, target, height_));
        }
    }
    return moves;
}

Generator::Moves Generator::GenerateRookMoves(int row, int column) const {
    // Relies on the order of kLines: the last four are the straight lines, the first four the
    // diagonals that the bishop takes.
    return MovesAlong(row, column, std::span(kLines).last(4), Reach::Slides);
}

Generator::Moves Generator::GenerateKnightMoves(int row, int column) const {
    return MovesAlong(row, column, kJumps, Reach::OneStep);
}

Generator::Moves Generator::GenerateBishopMoves(int row, int column) const {
    return MovesAlong(row, column, std::span(kLines).first(4), Reach::Slides);
}

Generator::Moves Generator::GenerateQueenMoves(int row, int column) const {
    return MovesAlong(row, column, kLines, Reach::Slides);
}

Generator::Moves Generator::GenerateKingMoves(int row, int column) const {
    return MovesAlong(row, column, kLines, Reach::OneStep);
}

Generator::Moves Generator::MovesAlong(int row, int column, std::span<const Step> steps, Reach reach) const {
    Moves moves;
    moves.reserve(steps.size());
    for (const Step step : steps) {
        int toRow = row + step.rows;
        int toColumn = column + step.columns;
        // The bounds test must come first, since At indexes without checking. A rook on a1 with
        // its own pawn on a4 gets a2 and a3 and stops.
        while (IsValidPos(toRow, toColumn) && !IsMyPieceAt(toRow, toColumn)) {
            moves.push_back(IdxToMove(row, column, toRow, toColumn, height_));
            // The square is already listed here, so a capture counts as a move but ends the line.
            if (reach == Reach::OneStep || !IsEmptyPieceAt(toRow, toColumn)) break;
            toRow += step.rows;
            toColumn += step.columns;
        }
    }
    return moves;
}

char Generator::At(int row, int column) const {
    return board_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

bool Generator::IsValidPos(int row, int column) const {
    return row >= 0 && row < height_ && column >= 0 && column < width_;
}

bool Generator::IsEmptyPieceAt(int row, int column) const {
    return At(row, column) == kEmptySquare;
}

bool Generator::IsMyPieceAt(int row, int column) const {
    // Capitals sort before 'a', but so does the dot of an empty square, hence the separate test
    // for emptiness below.
    const bool isWhitePiece = At(row, column) < 'a';
    return !IsEmptyPieceAt(row, column) && isWhitePiece == isWhite_;
}

bool Generator::IsOppPieceAt(int row, int column) const {
    return !IsEmptyPieceAt(row, column) && !IsMyPieceAt(row, column);
}

}  // namespace torvik::ChessUtils
