// One square of the battle's board: its place, what stands on it, the marks that it can carry and its own
// small animations. Squares never move; a move changes the pieces on two of them.
#pragma once

#include <functional>
#include <string>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "match/board/ChessMove.h"
#include "match/board/ChessPieces.h"

namespace torvik {

class Animator;
class Image;
class Particles;

// The id of the board's passing tweens, which a new move finishes at once.
inline constexpr auto kBoardTween = "board";

class ChessSquareManager final : public Component {
public:
    struct View {
        Ref<Image> goChessSquare;
        // Under a piece that is picked up, and on the squares of the last move.
        Ref<Node> glow;
        Ref<Image> hintMark;
        Ref<Image> goChessPieceInstance;
        // A candidate move shows as the dot, or as the ring where it takes something.
        Ref<Image> goGhostChessPieceInstance;
        Ref<Node> ring;
        // With the triggers "Fade" and "Pop".
        Ref<Animator> anim;
        // One burst serves the whole board.
        Ref<Particles> goCoinCollectParticles;
        std::function<Sprite(ChessPieces)> spriteOf;
    };

    explicit ChessSquareManager(View view) : view_(std::move(view)) {}

    void Initialize(GridPoint position, ChessPieces piece);
    GridPoint Position() const { return position_; }
    std::string posStr() const;
    ChessPieces cpCurrentPiece() const { return cpCurrentPiece_; }
    const Sprite& GetPieceSprite() const;
    bool HoldsCoin() const;
    // Neither a coin, a blocker nor nothing.
    bool isMovablePiece() const;

    // Fades the piece in with a bounce.
    void SetPiece(ChessPieces piece);
    void SetPieceEmpty();
    // Takes the piece from `from`. A reply's arrives only after its flight.
    void ExecuteMoveFrom(ChessSquareManager& from, bool isBotMove);

    void ShowGhostMove(float delay);
    // Shows the piece itself in place of the dot. Throws for what cannot be moved.
    void UpdateGhostPieceVisual(ChessPieces piece);
    void HideGhostMove();
    void ShowLastMoveMark(bool shown);
    // No sprite takes the mark away.
    void SetHintMark(Sprite mark);

    void AnimateEntrance(float delay);
    void AnimateStartDrag();
    // Each of these three puts a lifted piece back: with a bounce, with a shake of the head, and quietly.
    void CancelSquareDrag();
    void RefuseSquareDrag();
    void SquareDragEndedInDrop();
    void AnimateRefuseDrag();
    void AnimateChessSquareReactionWhenPieceLands();
    void AnimateWave(int ring, float intensity);
    void AnimateOut();
    void DoFadeOutAnimation();
    void DoPieceAnimation();

private:
    void UpdatePieceVisual(bool fadeIn);
    Task<> WaitForMoveAnimationCompletionAndThenExecuteMove(ChessPieces arriving);
    void DelayedSetPieceTo(ChessPieces arriving);
    void AnimateCoinCollectBlast();
    void AnimateCancelDrag();
    void AnimateSquareDragRefused();
    void KillAllTweensOnThisSquare();
    void ShowLifted(bool isLifted);
    void Punch(Vec2 scale, float seconds, float delay = 0);

    View view_;
    GridPoint position_;
    ChessPieces cpCurrentPiece_ = ChessPieces::Empty;
    bool isLifted_ = false;
    bool isInLastMove_ = false;
};

}  // namespace torvik
