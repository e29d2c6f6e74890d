// How moves look on the board, and how the board leaves.
#include <fmt/format.h>

#include "core/MatchWideState.h"
#include "engine/draw/Image.h"
#include "engine/tween/Tween.h"
#include "match/view/BoardView.h"
#include "support/Log.h"

namespace torvik {
namespace {

constexpr float kLandingWave = 0.2F;
constexpr float kFadedAlpha = 0.4F;

// The scale of a reply's piece in the air: larger on the small boards, whose squares are.
float FlyingPieceScale(int squaresAcross) {
    // Eight squares or more give 0.425, six give 0.5875, and four or fewer give 0.75.
    const float smallness = std::clamp(static_cast<float>(8 - squaresAcross) / 4, 0.0F, 1.0F);
    return (0.85F + 0.65F * smallness) / 2;
}

}  // namespace

void BoardView::ShowPlayerMove(const ChessMove& move) {
    ChessSquareManager& source = FindSquareManagerAtCoordinates(move.v2FromSquareInFormalCoordinates);
    ChessSquareManager& target = FindSquareManagerAtCoordinates(move.v2ToSquareInFormalCoordinates);
    target.ExecuteMoveFrom(source, false);
    goLastMoveHighlighter_.ShowMoveMade(source, target);
    ShowLanding(target.Position());
}

// The piece is lifted before the move is executed, because Lift takes its picture from the source
// square. The squares change at once, while the landing and the rest of `outcome` wait for the
// flight to end.
void BoardView::ShowReply(const ChessMove& move, const MatchState& outcome) {
    ChessSquareManager& source = FindSquareManagerAtCoordinates(move.v2FromSquareInFormalCoordinates);
    ChessSquareManager& target = FindSquareManagerAtCoordinates(move.v2ToSquareInFormalCoordinates);
    AnimatePieceMovement(source, target);
    target.ExecuteMoveFrom(source, true);
    goLastMoveHighlighter_.ShowMoveMade(source, target);
    flight_ = Run(WaitForMoveAnimationCompletionAndLand(target.Position(), outcome));
}

void BoardView::AnimatePieceMovement(const ChessSquareManager& from, const ChessSquareManager& to) {
    const int across = std::max(size_.x, size_.y);
    // At a scale of 0.4 it covers a square of a chessboard, or one of this board if those are smaller.
    const float size = squareSize_ * std::min(static_cast<float>(across) / 8, 1.0F) / 0.4F;
    // On a board 8 across, the size is 2.5 squares times 0.425, about 1.06 squares. On one 4
    // across it is 1.25 squares times 0.75, about 0.94 of its own larger squares.
    view_.goMovingPiece->Lift(from, size * FlyingPieceScale(across));
    tween::MoveWorld(view_.goMovingPiece->GetNode(), CenterOf(to.Position()),
                     OndrixUtils::floatPieceMoveAnimationDelay)
        .SetEase(Ease::OutSine);
}

// `outcome` is taken by value because the routine outlives the call that started it, and a
// reference could be gone after the wait. CatchUpWith comes last and corrects the squares that the
// single from-to move left different from the outcome.
Task<> BoardView::WaitForMoveAnimationCompletionAndLand(GridPoint target, MatchState outcome) {
    co_await Seconds(OndrixUtils::floatPieceMoveAnimationDelay);
    view_.goMovingPiece->GetNode().SetActive(false);
    ShowLanding(target);
    CatchUpWith(outcome);
}

// A stopped flight never reaches its landing or CatchUpWith, so the squares may still differ from
// the outcome; a caller that keeps the board must set the pieces itself.
void BoardView::CancelReply() {
    flight_.Stop();
    for (const auto& square : arrGoChessSquares_) square->StopRoutines();
    view_.goMovingPiece->GetNode().SetActive(false);
}

// The shake has to come last: the wave begins with Settle, which would end a shake already started
// under kBoardTween.
void BoardView::ShowLanding(GridPoint point) {
    AnimateChessSquareWaveOut(point, kLandingWave);
    FindSquareManagerAtCoordinates(point).AnimateChessSquareReactionWhenPieceLands();
    AnimateShakeTheBoardABit();
}

void BoardView::AnimateShakeTheBoardABit() {
    tween::ShakeScale(view_.boardBorder->GetNode(), 0.2F, {.strength = 0.05F, .vibrato = 1, .randomness = 10})
        .SetId(kBoardTween);
}

void BoardView::Settle() {
    tween::KillId(kBoardTween, true);
}

void BoardView::AnimateChessSquareWaveOut(GridPoint origin, float intensity) {
    Log::Info(fmt::format("Animating chess square wave out from {},{}", origin.x, origin.y));
    Settle();
    for (const auto& square : arrGoChessSquares_) {
        const GridPoint point = square->Position();
        // The distance is the larger of the two offsets, so the wave spreads in square rings: from
        // 3,3 the square 5,4 is in ring 2, and the origin is in ring 0.
        square->AnimateWave(std::max(std::abs(point.x - origin.x), std::abs(point.y - origin.y)), intensity);
    }
}

// Stops at the first black king in row order, and does nothing on a board without one.
void BoardView::AnimateBlackKingPiece() {
    for (const auto& square : arrGoChessSquares_) {
        if (square->cpCurrentPiece() != ChessPieces::King_B) continue;
        tween::Delay(*square, 1, {square.Get(), &ChessSquareManager::DoPieceAnimation});
        return;
    }
}

void BoardView::FadeOutChessGridCanvas() {
    Log::Info("FadeOutChessGridCanvas() :: Begin");
    // Without squares there is nothing to fade, and ShowFrame would bring up an empty frame at
    // 0.4.
    if (!IsBuilt()) return;
    ShowFrame(kFadedAlpha);
    for (const auto& square : arrGoChessSquares_) square->DoFadeOutAnimation();
    HideLastMove();
}

// The squares stay in the list after they have animated out; DestroyChessGridCanvas is what
// removes them.
void BoardView::AnimateOutChessGridCanvas() {
    Log::Info("AnimateOutChessGridCanvas() :: Begin");
    ShowFrame(0);
    for (const auto& square : arrGoChessSquares_) square->AnimateOut();
    HideLastMove();
}

}  // namespace torvik
