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

// The id of the board's passing tweens, which a new move finishes at once.
inline constexpr auto kBoardTween = "board";

class ChessSquareManager final : public Component {
public:
    struct View {
        Ref<Image> tile;
        // Under a piece that is picked up, and on the squares of the last move.
        Ref<Node> glow;
        Ref<Image> hintMark;
        Ref<Image> piece;
        // A candidate move shows as the dot, or as the ring where it takes something.
        Ref<Node> dot;
        Ref<Node> ring;
        // With the triggers "Fade" and "Pop".
        Ref<Animator> anim;
        std::function<Sprite(ChessPieces)> spriteOf;
    };

    explicit ChessSquareManager(View view) : view_(std::move(view)) {}

    void Initialize(GridPoint position, ChessPieces piece);
    GridPoint Position() const { return position_; }
    ChessPieces cpCurrentPiece() const { return cpCurrentPiece_; }
    const Sprite& GetPieceSprite() const;
    bool HoldsCoin() const;
    // Neither a coin, a blocker nor nothing.
    bool isMovablePiece() const;

    // The first changes the piece quietly; the second fades it in with a bounce.
    void PlacePiece(ChessPieces piece);
    void SetPiece(ChessPieces piece);
    void SetPieceEmpty() { PlacePiece(ChessPieces::Empty); }

    void ShowGhostMove(float delay);
    void HideGhostMove();
    void ShowLastMoveMark(bool shown);
    // No sprite takes the mark away.
    void SetHintMark(Sprite mark);

    void AnimateEntrance(float delay);
    void AnimateStartDrag();
    void AnimateCancelDrag();
    void AnimateSquareDragRefused();
    void AnimateRefuseDrag();
    void AnimateLanding();
    void AnimateWave(int ring, float intensity);
    void AnimateOut();
    void DoFadeOutAnimation();
    void DoPieceAnimation();

private:
    void ShowLifted(bool isLifted);
    void Punch(Vec2 scale, float seconds, float delay = 0);

    View view_;
    GridPoint position_;
    ChessPieces cpCurrentPiece_ = ChessPieces::Empty;
    bool isLifted_ = false;
    bool isInLastMove_ = false;
};

}  // namespace torvik
