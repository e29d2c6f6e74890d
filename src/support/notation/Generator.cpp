#include "support/notation/Generator.h"

#include <cctype>

#include "support/Text.h"
#include "support/notation/ChessUtils.h"

namespace torvik::ChessUtils {
namespace {

bool IsWhiteToMove(std::string_view fen) {
    const std::vector<std::string> fields = text::Split(fen, ' ');
    return fields.size() < 2 || fields[1] == "w";
}

}  // namespace

Generator::Generator(std::string_view fen)
    : board_(ReadRows(fen)),
      width_(static_cast<int>(board_.front().size())),
      height_(static_cast<int>(board_.size())),
      isWhite_(IsWhiteToMove(fen)) {}

std::vector<std::string> Generator::Generate() const {
    Moves moves;
    for (int row = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column) {
            if (IsMyPieceAt(row, column)) AddMovesFrom(row, column, moves);
        }
    }
    return moves;
}

void Generator::AddMovesFrom(int row, int column, Moves& moves) const {
    static constexpr Step kLines[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    static constexpr Step kJumps[] = {{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2}, {1, -2}, {1, 2}, {2, -1}, {2, 1}};
    switch (std::tolower(At(row, column))) {
        case 'p': return AddPawnMoves(row, column, moves);
        case 'n': return AddPieceMoves(row, column, kJumps, Reach::OneStep, moves);
        case 'b': return AddPieceMoves(row, column, std::span(kLines).first(4), Reach::Slides, moves);
        case 'r': return AddPieceMoves(row, column, std::span(kLines).last(4), Reach::Slides, moves);
        case 'q': return AddPieceMoves(row, column, kLines, Reach::Slides, moves);
        case 'k': return AddPieceMoves(row, column, kLines, Reach::OneStep, moves);
        default: return;
    }
}

void Generator::AddPawnMoves(int row, int column, Moves& moves) const {
    const int ahead = isWhite_ ? row - 1 : row + 1;
    for (const int target : {column, column + 1, column - 1}) {
        if (!IsValidPos(ahead, target)) continue;
        if (target == column ? IsEmptyPieceAt(ahead, target) : IsOppPieceAt(ahead, target)) {
            moves.push_back(IdxToMove(row, column, ahead, target, height_));
        }
    }
}

void Generator::AddPieceMoves(int row, int column, std::span<const Step> steps, Reach reach,
                              Moves& moves) const {
    for (const Step step : steps) {
        int toRow = row + step.rows;
        int toColumn = column + step.columns;
        while (IsValidPos(toRow, toColumn) && !IsMyPieceAt(toRow, toColumn)) {
            moves.push_back(IdxToMove(row, column, toRow, toColumn, height_));
            if (reach == Reach::OneStep || !IsEmptyPieceAt(toRow, toColumn)) break;
            toRow += step.rows;
            toColumn += step.columns;
        }
    }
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
    const bool isWhitePiece = At(row, column) < 'a';
    return !IsEmptyPieceAt(row, column) && isWhitePiece == isWhite_;
}

bool Generator::IsOppPieceAt(int row, int column) const {
    return !IsEmptyPieceAt(row, column) && !IsMyPieceAt(row, column);
}

}  // namespace torvik::ChessUtils
