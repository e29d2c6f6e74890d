// The moves of the side to move on a board of any size, as coin boards are played: pieces move as in chess,
// but check means nothing, and there is no double step, castling, en passant or promotion. Coins and blockers
// never move, and belong to a side by their case like any piece.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torvik::ChessUtils {

class Generator {
public:
    // Throws a NotationError for a bad placement. Without a second field white is to move.
    explicit Generator(std::string_view fen);

    // Piece by piece from the top left, each piece direction by direction.
    std::vector<std::string> Generate() const;

    const std::vector<std::string>& Board() const { return board_; }
    bool IsWhite() const { return isWhite_; }

private:
    using Moves = std::vector<std::string>;
    struct Step {
        int rows;
        int columns;
    };
    enum class Reach { OneStep, Slides };

    void AddMovesFrom(int row, int column, Moves& moves) const;
    void AddPawnMoves(int row, int column, Moves& moves) const;
    void AddPieceMoves(int row, int column, std::span<const Step> steps, Reach reach, Moves& moves) const;

    char At(int row, int column) const;
    bool IsValidPos(int row, int column) const;
    bool IsEmptyPieceAt(int row, int column) const;
    bool IsMyPieceAt(int row, int column) const;
    bool IsOppPieceAt(int row, int column) const;

    std::vector<std::string> board_;
    int width_;
    int height_;
    bool isWhite_;
};

}  // namespace torvik::ChessUtils
