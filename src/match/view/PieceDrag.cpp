#include "match/view/PieceDrag.h"

#include "core/EventsModel.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "match/battle/TorvikMatchManager.h"
#include "match/view/BoardView.h"
#include "support/Log.h"
#include "ui/sound/Sounds.h"

namespace torvik {
namespace {

constexpr float kTapSlip = 24;
constexpr double kLongestTap = 0.3;
constexpr float kCancelWave = 0.1F;
constexpr float kHeldPieceZoom = 1.15F;

}  // namespace

void PieceDrag::PlayFor(TorvikMatchManager& match) {
    match_ = match;
}

void PieceDrag::OnPointerDown(const Pointer& pointer) {
    isPressed_ = true;
    hasTravelled_ = false;
    const std::optional<GridPoint> point = view_.board->SquareAt(pointer.position);
    if (!point || !match_->CanPlayerMove()) return CancelPieceDrag();

    const ChessSquareManager& square = view_.board->FindSquareManagerAtCoordinates(*point);
    if (square.isMovablePiece() && OndrixUtils::ChessPiecesSide(square.cpCurrentPiece()) == 'w') {
        onPieceDragStart(*point);
    } else {
        onPieceDragThroughSquare(point);
    }
}

void PieceDrag::OnPointerDrag(const Pointer& pointer) {
    hasTravelled_ = hasTravelled_ || (pointer.position - pointer.pressPosition).Length() > kTapSlip;
    if (hasTravelled_) onPieceDragThroughSquare(view_.board->SquareAt(pointer.position));
}

void PieceDrag::OnPointerUp(const Pointer& pointer) {
    OnPointerDrag(pointer);
    isPressed_ = false;
    onPieceDragPotentiallyEnding();
}

void PieceDrag::OnFrame() {
    if (!selection_) return;
    if (!match_->CanPlayerMove()) return CancelPieceDrag();
    if (isPressed_ && !Input::IsPointerHeld()) {
        // The release never came.
        isPressed_ = false;
        view_.board->FindSquareManagerAtCoordinates(selection_->start).AnimateSquareDragRefused();
        return CancelPieceDrag();
    }
    // Between two taps, a mouse lights the targets that it passes.
    if (!isPressed_) onPieceDragThroughSquare(view_.board->SquareAt(Input::PointerPosition()));
    UpdateMouseFollower();
}

void PieceDrag::onPieceDragStart(GridPoint point) {
    if (selection_) return CancelPieceDrag();

    BoardView& board = *view_.board;
    ChessSquareManager& square = board.FindSquareManagerAtCoordinates(point);
    const MatchState& state = match_->Game().State().value();
    if (state.strCurrentTurn != "w") return square.AnimateRefuseDrag();
    if (match_->IsCoinsCollectMode()) board.HideLastMove();

    Log::Info("onPieceDragStart :: Dragging started");
    BoardView::Settle();
    selection_ = {.start = point, .timeAtMouseDown = Time::RealNow(), .lastEntered = point};
    view_.goMouseFollower->Lift(square, board.SquareSize());
    square.AnimateStartDrag();
    board.ShowPossibleMoves(state, point);
    OndrixUtils::PlaySoundFX("sfxChessPiecePickup");
    EventsModel::DRAG_START.Raise();
}

void PieceDrag::onPieceDragThroughSquare(std::optional<GridPoint> point) {
    if (!selection_ || point == selection_->lastEntered) return;
    selection_->lastEntered = point;
    selection_->draggedIntoAnotherSquare = true;
    auto& proposal = selection_->cmCurrentProposedMove;
    proposal = point ? match_->Game().FindLegalMove(selection_->start, *point) : std::nullopt;
    if (proposal) Log::Info("Move is legal = " + proposal->strMove());

    if (proposal || point == selection_->start) {
        view_.goSquareHighlighter->ShowYellowHighlight(view_.board->FindSquareManagerAtCoordinates(*point));
    } else {
        view_.goSquareHighlighter->Hide();
    }
}

void PieceDrag::onPieceDragPotentiallyEnding() {
    if (!selection_) return;
    // A window that loses the focus lets go of the pointer, which is no drop.
    if (!match_->CanPlayerMove() || !Input::HasFocus()) return CancelPieceDrag();

    if (const std::optional<ChessMove> move = selection_->cmCurrentProposedMove) {
        Deselect();
        match_->ExecuteMove(*move);
        OndrixUtils::PlaySoundFX("sfxChessPieceDrop");
    } else if (selection_->draggedIntoAnotherSquare || selection_->usingTapTap ||
               Time::RealNow() - selection_->timeAtMouseDown >= kLongestTap) {
        CancelPieceDrag();
    } else {
        selection_->usingTapTap = true;
    }
}

void PieceDrag::UpdateMouseFollower() {
    const bool follows = isPressed_ && (!selection_->usingTapTap || selection_->lastEntered);
    view_.goMouseFollower->GetNode()
        .SetScale(follows ? kHeldPieceZoom : 1)
        .SetWorldPosition(follows ? Input::PointerPosition() : view_.board->CenterOf(selection_->start));
}

void PieceDrag::CancelPieceDrag() {
    if (!selection_) return;
    const GridPoint start = selection_->start;
    Deselect();
    if (!view_.board->IsBuilt()) return;
    OndrixUtils::PlaySoundFX("sfxChessPieceDragCancel");
    view_.board->AnimateChessSquareWaveOut(start, kCancelWave);
    view_.board->FindSquareManagerAtCoordinates(start).AnimateCancelDrag();
    Log::Info("Drag cancelled");
}

void PieceDrag::Deselect() {
    selection_.reset();
    view_.board->CancelAllGhostMoves();
    view_.goSquareHighlighter->Hide();
    view_.goMouseFollower->GetNode().SetActive(false);
}

}  // namespace torvik
