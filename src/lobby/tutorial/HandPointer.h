// The hand that slides over the board to show a newcomer the move, on puzzles whose node asks for it. It
// waits a little first, and leaves as soon as the player touches a piece.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace torvik {

class ChessSquareManager;

namespace UI::Elements {

class HandPointer final : public Component {
public:
    struct View {
        // The two markers take the size of a square.
        Ref<Node> fromPos;
        Ref<Node> toPos;
        Ref<Node> hand;
    };

    explicit HandPointer(View view) : view_(std::move(view)) {}

private:
    void OnStarted() override;
    void OnPuzzleStarted(int puzzleNumber, int moveCounter, bool isRetry);
    void OnPuzzleEnded() { CancelHandPointer(); }
    void CancelHandPointer();
    Task<> WaitAndShowHandPointer(std::string move);
    void ShowHandPointer(const Ref<ChessSquareManager>& fromSquare, const Ref<ChessSquareManager>& toSquare);
    void SetShown(bool shown) const;

    View view_;
    Vec2 defaultScale_;
    Vec2 scaledUpScale_;
    Tween animation_;
};

}  // namespace UI::Elements

using UI::Elements::HandPointer;

}  // namespace torvik
