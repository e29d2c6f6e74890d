// The small things that are shown over the board: a piece in the air, the target of a drag, the last move.
#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace torvik {

class ChessSquareManager;
class Image;

// A piece off its square, with its shadow: the one that the player holds, or the one of a reply.
class MouseFollowerManager final : public Component {
public:
    struct View {
        Ref<Image> pieceCarrier;
        Ref<Image> pieceShadow;
    };

    explicit MouseFollowerManager(View view) : view_(std::move(view)) {}

    // Shows the square's piece above it, `size` wide.
    void Lift(const ChessSquareManager& square, float size);
    void SetPieceSprite(const Sprite& sprite);

private:
    View view_;
};

// The yellow frame on the square where the held piece may be dropped.
class SquareHighlighterManager final : public Component {
public:
    // The frame is drawn by `validityHighlightCarrier`, a child.
    explicit SquareHighlighterManager(Ref<Node> validityHighlightCarrier)
        : validityHighlightCarrier_(std::move(validityHighlightCarrier)) {}

    void ShowYellowHighlight(const ChessSquareManager& square);
    void Hide() { GetNode().SetActive(false); }
    void AnimateValidMove();
    void AnimateInvalidMove();
    void AnimateDefaultHighlighterStarting();

private:
    Ref<Node> validityHighlightCarrier_;
};

class LastMoveHighlighterManager {
public:
    void ShowMoveMade(ChessSquareManager& source, ChessSquareManager& target);
    void HideAll();
    void OnRetryMove() { HideAll(); }

private:
    void Show(bool shown);

    Ref<ChessSquareManager> source_;
    Ref<ChessSquareManager> target_;
};

}  // namespace torvik
