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
    using Moves = std::vector<std::string>;

    // Throws a NotationError for a bad placement. Without a second field white is to move.
    explicit Generator(std::string_view fen);

    // Piece by piece from the top left, each piece direction by direction.
    Moves Generate() const;

    const std::vector<std::string>& Board() const { return board_; }
    bool IsWhite() const { return isWhite_; }

    // The moves of such a piece of the side to move, from that square.
    Moves GeneratePawnMoves(int row, int column) const;
    Moves GenerateRookMoves(int row, int column) const;
    Moves GenerateKnightMoves(int row, int column) const;
    Moves GenerateBishopMoves(int row, int column) const;
    Moves GenerateQueenMoves(int row, int column) const;
    Moves GenerateKingMoves(int row, int column) const;

    bool IsValidPos(int row, int column) const;
    // For squares of the board only.
    bool IsEmptyPieceAt(int row, int column) const;
    bool IsMyPieceAt(int row, int column) const;
    bool IsOppPieceAt(int row, int column) const;

private:
    struct Step {
        int rows;
        int columns;
    };
    enum class Reach { OneStep, Slides };

    // The diagonals, then the straight lines.
    static constexpr Step kLines[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    static constexpr Step kJumps[] = {{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2}, {1, -2}, {1, 2}, {2, -1}, {2, 1}};

    Moves MovesFrom(int row, int column) const;
    Moves MovesAlong(int row, int column, std::span<const Step> steps, Reach reach) const;
    char At(int row, int column) const;

    std::vector<std::string> board_;
    int width_;
    int height_;
    bool isWhite_;
};

}  // namespace torvik::ChessUtils
