/*
 * Carries a piece from press to drop through one optional Selection, which exists from
 * onPieceDragStart until Deselect. A press on a movable white piece starts it; drag, hover and a
 * second tap feed the square under the pointer to onPieceDragThroughSquare, which stores the
 * matching legal move. The release then plays that move, cancels, or keeps the piece up for a
 * second tap. OnFrame moves the held piece and gives up when the player may no longer move.
 */
#include "match/view/PieceDrag.h"

#include <fmt/format.h>

#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/sound/Sounds.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "match/battle/TorvikMatchManager.h"
#include "match/view/BoardView.h"
#include "support/Log.h"

namespace torvik {
namespace {

constexpr float kTapSlip = 24;
constexpr double kLongestTap = 0.3;
constexpr float kCancelWave = 0.1F;
// How much larger than its square a held piece is: more on the small boards.
float HeldPieceZoom(const MatchState& state) {
    // Goes by the longer side: 8 or more gives 1.05, 6 gives 1.05 + 2 * 0.0625 = 1.175, and 4 or
    // fewer gives 1.3.
    const int across = std::clamp(std::max(state.intBoardWidth, state.intBoardHeight), 4, 8);
    return 1.05F + static_cast<float>(8 - across) * 0.25F * 0.25F;
}

}  // namespace

// match_ is empty until this call, and a press on a square reads it, so this has to come first.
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
        Log::Info(fmt::format("Sending up a dragStart onX: {} and Y: {}", point->x, point->y));
        onPieceDragStart(*point);
    } else {
        // This may be the second tap: it proposes the move to this square, and the release plays
        // it. With nothing picked up it has no effect.
        onPieceDragThroughSquare(point);
    }
}

void PieceDrag::OnPointerDrag(const Pointer& pointer) {
    // Stays true for the rest of the press, so a pointer that comes back near its starting point
    // is still followed from square to square.
    hasTravelled_ = hasTravelled_ || (pointer.position - pointer.pressPosition).Length() > kTapSlip;
    if (hasTravelled_) onPieceDragThroughSquare(view_.board->SquareAt(pointer.position));
}

void PieceDrag::OnPointerUp(const Pointer& pointer) {
    // Brings the proposal up to the place of release, which may differ from that of the last drag
    // event.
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
        view_.board->FindSquareManagerAtCoordinates(selection_->start).RefuseSquareDrag();
        return Deselect();
    }
    // Between two taps, a mouse lights the targets that it passes.
    if (!isPressed_) onPieceDragThroughSquare(view_.board->SquareAt(Input::PointerPosition()));
    UpdateMouseFollower();
}

void PieceDrag::onPieceDragStart(GridPoint point) {
    // A press on a white piece while one is held, the same or another, only puts the held one
    // back.
    if (selection_) return CancelPieceDrag();

    BoardView& board = *view_.board;
    ChessSquareManager& square = board.FindSquareManagerAtCoordinates(point);
    const MatchState& state = match_->Game().State().value();
    if (state.strCurrentTurn != "w") {
        Log::Info(
            fmt::format("Refusing drag: Failed OndrixUtils.ChessPiecesSide(: {}Found type: w Inner piece: {}",
                        state.strCurrentTurn, OndrixUtils::ChessPiecesEnumToChars(square.cpCurrentPiece())));
        return square.AnimateRefuseDrag();
    }
    if (match_->IsCoinsCollectMode()) board.HideLastMove();

    Log::Info(fmt::format("onPieceDragStart :: Zooming by a factor of = {}", HeldPieceZoom(state)));
    Log::Info("onPieceDragStart :: Dragging started");
    BoardView::Settle();
    // lastEntered begins at the start square, so a press that stays there does not count as having
    // crossed into another.
    selection_ = {.start = point, .timeAtMouseDown = Time::RealNow(), .lastEntered = point};
    view_.goMouseFollower->Lift(square, board.SquareSize() * HeldPieceZoom(state));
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
    if (point) {
        Logger::PrintInfoLog(
            fmt::format("onPieceDragThroughSquare: Got event from square at {},{}", point->x, point->y),
            Logger::InputColor);
    }
    if (proposal) Logger::PrintInfoLog("Proposed move: " + proposal->strMove());

    if (IsCurrentProposedMoveLegal() || point == selection_->start) {
        view_.goSquareHighlighter->ShowYellowHighlight(view_.board->FindSquareManagerAtCoordinates(*point));
    } else {
        view_.goSquareHighlighter->Hide();
    }
}

bool PieceDrag::IsCurrentProposedMoveLegal() const {
    if (!selection_) {
        Log::Info("Error :: IsCurrentProposedMoveLegal :: Trying to check without drag started.");
        return false;
    }
    // Only an entry of the legal list is ever proposed.
    const std::optional<ChessMove>& proposal = selection_->cmCurrentProposedMove;
    if (proposal) Log::Info("Move is legal = " + proposal->strMove());
    return proposal.has_value();
}

void PieceDrag::onPieceDragPotentiallyEnding() {
    if (!selection_) return;
    // A window that loses the focus lets go of the pointer, which is no drop.
    if (!match_->CanPlayerMove() || !Input::HasFocus()) return CancelPieceDrag();

    Logger::PrintInfoLog(fmt::format("onPieceDragPotentiallyEnding :: Drag ending at X={} Y={}",
                                     selection_->start.x, selection_->start.y));
    if (IsCurrentProposedMoveLegal()) {
        // Copied, because Deselect destroys the selection that holds it.
        const ChessMove move = *selection_->cmCurrentProposedMove;
        Deselect();
        match_->ExecuteMove(move, false);
        OndrixUtils::PlaySoundFX("sfxChessPieceDrop");
    } else if (selection_->draggedIntoAnotherSquare || selection_->usingTapTap ||
               Time::RealNow() - selection_->timeAtMouseDown >= kLongestTap) {
        CancelPieceDrag();
    } else {
        // A quick first tap: let go after 0.2 seconds on its own square, the piece stays up; after
        // 0.3 or more it is put back.
        selection_->usingTapTap = true;
    }
}

void PieceDrag::UpdateMouseFollower() {
    // After the first tap the piece waits on its own square, and follows a second press only while
    // that is over the board. In a plain drag it follows off the board too.
    const bool follows = isPressed_ && (!selection_->usingTapTap || selection_->lastEntered);
    view_.goMouseFollower->GetNode().SetWorldPosition(follows ? Input::PointerPosition()
                                                              : view_.board->CenterOf(selection_->start));
}

void PieceDrag::CancelPieceDrag() {
    if (!selection_) return;
    const GridPoint start = selection_->start;
    // The selection is cleared even when the board has no squares; the steps after the check need
    // one to put the piece back on.
    Deselect();
    if (!view_.board->IsBuilt()) return;
    OndrixUtils::PlaySoundFX("sfxChessPieceDragCancel");
    if (match_->isCurrentPuzzleActive()) view_.board->AnimateChessSquareWaveOut(start, kCancelWave);
    view_.board->FindSquareManagerAtCoordinates(start).CancelSquareDrag();
    Logger::PrintInfoLog("Drag cancelled", Logger::InputColor);
}

// Does not put the piece back on its square: cancelling and the lost release do that themselves,
// and a legal drop goes on to ExecuteMove.
void PieceDrag::Deselect() {
    selection_.reset();
    view_.board->CancelAllGhostMoves();
    view_.goSquareHighlighter->Hide();
    view_.goMouseFollower->GetNode().SetActive(false);
}

}  // namespace torvik
