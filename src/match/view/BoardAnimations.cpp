// How moves look on the board, and how the board leaves.
#include <fmt/format.h>

#include "engine/base/Random.h"
#include "engine/draw/Image.h"
#include "engine/effects/Particles.h"
#include "engine/tween/Tween.h"
#include "match/journey/MatchWideState.h"
#include "match/view/BoardView.h"
#include "support/Log.h"
#include "ui/sound/Sounds.h"

namespace torvik {
namespace {

constexpr float kLandingWave = 0.2F;
constexpr float kFlyingPieceZoom = 1.1F;
constexpr float kFadedAlpha = 0.4F;
constexpr int kCoinSounds = 3;

}  // namespace

void BoardView::ShowPlayerMove(const ChessMove& move) {
    ChessSquareManager& source = FindSquareManagerAtCoordinates(move.v2FromSquareInFormalCoordinates);
    ChessSquareManager& target = FindSquareManagerAtCoordinates(move.v2ToSquareInFormalCoordinates);
    const ChessPieces piece = source.cpCurrentPiece();
    source.SetPieceEmpty();
    lastMove_.ShowMoveMade(source, target);
    Land(piece, target.Position());
}

void BoardView::ShowReply(const ChessMove& move) {
    ChessSquareManager& source = FindSquareManagerAtCoordinates(move.v2FromSquareInFormalCoordinates);
    ChessSquareManager& target = FindSquareManagerAtCoordinates(move.v2ToSquareInFormalCoordinates);
    const ChessPieces piece = source.cpCurrentPiece();
    view_.goMovingPiece->Lift(source, squareSize_ * kFlyingPieceZoom);
    source.SetPieceEmpty();
    lastMove_.ShowMoveMade(source, target);
    flight_ = Run(FlyAndLand(piece, target.Position()));
}

Task<> BoardView::FlyAndLand(ChessPieces piece, GridPoint target) {
    constexpr float kSeconds = OndrixUtils::floatPieceMoveAnimationDelay;
    tween::MoveWorld(view_.goMovingPiece->GetNode(), CenterOf(target), kSeconds).SetEase(Ease::OutSine);
    co_await Seconds(kSeconds);
    view_.goMovingPiece->GetNode().SetActive(false);
    Land(piece, target);
}

void BoardView::CancelReply() {
    flight_.Stop();
    view_.goMovingPiece->GetNode().SetActive(false);
}

void BoardView::Land(ChessPieces arriving, GridPoint point) {
    ChessSquareManager& square = FindSquareManagerAtCoordinates(point);
    if (square.cpCurrentPiece() != ChessPieces::Empty) AnimateCoinCollectBlast(square);
    square.PlacePiece(arriving);
    AnimateChessSquareWaveOut(point, kLandingWave);
    square.AnimateLanding();
    AnimateShakeTheBoardABit();
}

// Any capture bursts; a coin rings as well.
void BoardView::AnimateCoinCollectBlast(const ChessSquareManager& square) {
    view_.goCoinCollectParticles->GetNode().SetWorldPosition(CenterOf(square.Position()));
    view_.goCoinCollectParticles->Play();
    if (!square.HoldsCoin()) return;
    const int option = 1 + static_cast<int>(Random::Cosmetic(0, kCoinSounds)) % kCoinSounds;
    OndrixUtils::PlaySoundFX(fmt::format("CoinCollectionDuringGameplay_Option{}", option));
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
    for (const auto& square : squares_) {
        const GridPoint point = square->Position();
        square->AnimateWave(std::max(std::abs(point.x - origin.x), std::abs(point.y - origin.y)), intensity);
    }
}

void BoardView::AnimateBlackKingPiece() {
    for (const auto& square : squares_) {
        if (square->cpCurrentPiece() != ChessPieces::King_B) continue;
        tween::Delay(*square, 1, {square.Get(), &ChessSquareManager::DoPieceAnimation});
        return;
    }
}

void BoardView::FadeOutChessGridCanvas() {
    Log::Info("FadeOutChessGridCanvas() :: Begin");
    if (!IsBuilt()) return;
    ShowFrame(kFadedAlpha);
    for (const auto& square : squares_) square->DoFadeOutAnimation();
    HideLastMove();
}

void BoardView::AnimateOutChessGridCanvas() {
    Log::Info("AnimateOutChessGridCanvas() :: Begin");
    ShowFrame(0);
    for (const auto& square : squares_) square->AnimateOut();
    HideLastMove();
}

}  // namespace torvik
