// Shows a position as a grid of squares in the middle of its node, and the moves made on it. It knows no
// rules.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "match/board/MatchState.h"
#include "match/view/BoardMarkers.h"
#include "match/view/ChessSquareManager.h"

namespace torvik {

class BoardView final : public Component {
public:
    struct View {
        // The frame is as large as the grid in it. The backing shows through the squares as they ripple.
        Ref<Image> boardBorder;
        Ref<Image> backing;
        Ref<Node> goChessGridCanvas;
        std::function<ChessSquareManager&(Node& grid, float size, bool isWhite)> addSquare;
        Ref<MouseFollowerManager> goMovingPiece;
        Sprite hintHighlightSpriteGreen;
        Sprite hintHighlightSpriteWhite;
    };

    explicit BoardView(View view) : view_(std::move(view)) {}

    // Makes new squares, which enter one after another.
    void Build(const MatchState& state);
    // For a retry: every piece bounces back to its place.
    void ResetPieces(const MatchState& state);
    // Puts right whatever a move changed beyond its two squares, as castling and promotion do.
    void CatchUpWith(const MatchState& state);
    void DestroyChessGridCanvas();
    bool IsBuilt() const { return !arrGoChessSquares_.empty(); }

    // Places are in the world, and do not tremble with the board.
    float SquareSize() const { return squareSize_; }
    Vec2 CenterOf(GridPoint point) const;
    bool IsWithinBoardArea(Vec2 world) const;
    // A point on the frame counts as the square beside it.
    std::optional<GridPoint> SquareAt(Vec2 world) const;
    ChessSquareManager& FindSquareManagerAtCoordinates(GridPoint point) const;
    // For a text that names no square, both log an error: the first then gives nothing, the second (0, 0).
    std::optional<GridPoint> ReadSquare(std::string_view square) const;
    GridPoint ConvertChessPositionToChessTile(std::string_view square) const;
    Vec2 ConvertTileToLocalPositionOnBoard(std::string_view colour, GridPoint point);
    void ResetHintColorsOnBoard();

    void ShowPlayerMove(const ChessMove& move);
    // The piece flies, and lands after floatPieceMoveAnimationDelay; the board then shows `outcome`.
    void ShowReply(const ChessMove& move, const MatchState& outcome);
    // Drops a reply that is still in the air.
    void CancelReply();
    void ShowPossibleMoves(const MatchState& state, GridPoint from);
    void CancelAllGhostMoves();
    void HideLastMove() { goLastMoveHighlighter_.HideAll(); }

    // Finishes the entrance, ripples and bounces at once.
    static void Settle();
    void AnimateChessSquareWaveOut(GridPoint origin, float intensity);
    void AnimateBlackKingPiece();
    void FadeOutChessGridCanvas();
    void AnimateOutChessGridCanvas();

private:
    void OnCreated() override { ShowFrame(0); }

    bool Contains(GridPoint point) const;
    void ShowFrame(float alpha);
    void AnimatePieceMovement(const ChessSquareManager& from, const ChessSquareManager& to);
    Task<> WaitForMoveAnimationCompletionAndLand(GridPoint target, MatchState outcome);
    void ShowLanding(GridPoint point);
    void AnimateShakeTheBoardABit();

    View view_;
    // Row by row from the top.
    std::vector<Ref<ChessSquareManager>> arrGoChessSquares_;
    GridPoint size_;
    float squareSize_ = 0;
    LastMoveHighlighterManager goLastMoveHighlighter_;
    Routine flight_;
};

}  // namespace torvik
