// Turns the pointer on the board into moves: by dragging a piece to its target, or by tapping one and then
// the other. It works from where the squares belong rather than where they are drawn, so no animation can
// make a press miss.
#pragma once

#include <optional>

#include "engine/input/PointerHandler.h"
#include "match/board/ChessMove.h"

namespace torvik {

class BoardView;
class MouseFollowerManager;
class SquareHighlighterManager;
class TorvikMatchManager;

class PieceDrag final : public PointerHandler {
public:
    struct View {
        Ref<BoardView> board;
        Ref<MouseFollowerManager> goMouseFollower;
        Ref<SquareHighlighterManager> goSquareHighlighter;
    };

    explicit PieceDrag(View view) : view_(std::move(view)) {}

    // The match says what may be moved and when, and gets the moves.
    void PlayFor(TorvikMatchManager& match);
    // Puts back a piece that is picked up.
    void CancelPieceDrag();

    // Whether dropping the held piece now would make a move.
    bool IsCurrentProposedMoveLegal() const;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

private:
    struct Selection {
        GridPoint start;
        double timeAtMouseDown = 0;
        // Absent while the pointer is off the board.
        std::optional<GridPoint> lastEntered;
        std::optional<ChessMove> cmCurrentProposedMove;
        bool draggedIntoAnotherSquare = false;
        bool usingTapTap = false;
    };

    void OnFrame() override;

    void onPieceDragStart(GridPoint point);
    void onPieceDragThroughSquare(std::optional<GridPoint> point);
    void onPieceDragPotentiallyEnding();
    void UpdateMouseFollower();
    void Deselect();

    View view_;
    Ref<TorvikMatchManager> match_;
    std::optional<Selection> selection_;
    bool isPressed_ = false;
    // The press has travelled further than a tap slips.
    bool hasTravelled_ = false;
};

}  // namespace torvik
