#include "match/view/ChessSquareManager.h"

#include <stdexcept>

#include "engine/base/Random.h"
#include "engine/draw/Image.h"
#include "engine/effects/Animator.h"
#include "engine/tween/Tween.h"
#include "match/journey/MatchWideState.h"

namespace torvik {

using OndrixUtils::floatPieceMoveAnimationDelay;

void ChessSquareManager::Initialize(GridPoint position, ChessPieces piece) {
    if (position.x < 0 || position.y < 0) {
        throw std::invalid_argument("ERROR: Position in chess grid cannot be negative for a Chess Square");
    }
    position_ = position;
    PlacePiece(piece);
    HideGhostMove();
}

const Sprite& ChessSquareManager::GetPieceSprite() const {
    return view_.piece->GetSprite();
}

bool ChessSquareManager::HoldsCoin() const {
    return cpCurrentPiece_ == ChessPieces::Coin_W || cpCurrentPiece_ == ChessPieces::Coin_B;
}

bool ChessSquareManager::isMovablePiece() const {
    return cpCurrentPiece_ <= ChessPieces::Pawn_B;
}

void ChessSquareManager::PlacePiece(ChessPieces piece) {
    cpCurrentPiece_ = piece;
    view_.piece->SetSprite(view_.spriteOf(piece));
    ShowLifted(false);
}

void ChessSquareManager::SetPiece(ChessPieces piece) {
    if (piece != cpCurrentPiece_) view_.piece->SetAlpha(0);
    PlacePiece(piece);
    tween::Fade(*view_.piece, 1, 0.1F).SetId(kBoardTween);
    AnimateCancelDrag();
}

void ChessSquareManager::ShowGhostMove(float delay) {
    Node& ghost = *(cpCurrentPiece_ == ChessPieces::Empty ? view_.dot : view_.ring);
    tween::Kill(ghost);
    tween::Scale(ghost.SetActive(true).SetScale(0), 1, 0.15F).SetEase(Ease::OutBack).SetDelay(delay);
}

void ChessSquareManager::HideGhostMove() {
    view_.dot->SetActive(false);
    view_.ring->SetActive(false);
}

void ChessSquareManager::ShowLastMoveMark(bool shown) {
    isInLastMove_ = shown;
    ShowLifted(isLifted_);
}

void ChessSquareManager::SetHintMark(Sprite mark) {
    view_.hintMark->SetSprite(std::move(mark));
}

void ChessSquareManager::AnimateEntrance(float delay) {
    constexpr float kSeconds = 0.25F;
    view_.tile->SetAlpha(0);
    view_.piece->SetAlpha(0);
    tween::ShakeScale(GetNode(), kSeconds, {.strength = 0.25F, .randomness = 0})
        .SetDelay(delay)
        .SetId(kBoardTween);
    tween::Fade(*view_.tile, 1, kSeconds).SetDelay(delay).SetId(kBoardTween);
    tween::Fade(*view_.piece, 1, kSeconds).SetDelay(delay + kSeconds).SetId(kBoardTween);
}

void ChessSquareManager::AnimateStartDrag() {
    ShowLifted(true);
}

void ChessSquareManager::AnimateCancelDrag() {
    ShowLifted(false);
    Punch({-0.2F, -0.2F}, 0.23F);
}

void ChessSquareManager::AnimateSquareDragRefused() {
    tween::PunchRotation(GetNode(), 25, floatPieceMoveAnimationDelay / 4).SetId(kBoardTween);
}

void ChessSquareManager::AnimateRefuseDrag() {
    Punch({0.2F, 0.24F}, floatPieceMoveAnimationDelay / 2);
}

void ChessSquareManager::AnimateLanding() {
    Punch({-0.15F, -0.15F}, floatPieceMoveAnimationDelay / 2);
}

void ChessSquareManager::AnimateWave(int ring, float intensity) {
    const auto rings = static_cast<float>(ring);
    const float seconds = 0.15F + 0.075F * rings;
    const float delay = OndrixUtils::floatPieceLandingWaveOutAnimDelayMultiplier * rings * 3.5F;
    Punch(Vec2{-2, -2} * intensity, seconds, delay);
    tween::Sequence(*this)
        .AppendInterval(delay)
        .Append(tween::Fade(*view_.tile, 0.1F, seconds / 2).SetEase(Ease::InQuad))
        .Append(tween::Fade(*view_.tile, 1, seconds / 2))
        .SetId(kBoardTween);
}

void ChessSquareManager::AnimateOut() {
    const float delay = Random::Cosmetic(0.01F, 0.33F);
    tween::Scale(GetNode(), 0, 0.35F).SetDelay(delay);
    tween::Fade(GetNode(), 0, 0.66F).SetDelay(delay);
}

void ChessSquareManager::DoFadeOutAnimation() {
    view_.anim->SetTrigger("Fade");
}

void ChessSquareManager::DoPieceAnimation() {
    view_.anim->SetTrigger("Pop");
}

void ChessSquareManager::ShowLifted(bool isLifted) {
    isLifted_ = isLifted;
    view_.piece->SetEnabled(!isLifted);
    view_.glow->SetActive(isLifted || isInLastMove_);
}

void ChessSquareManager::Punch(Vec2 scale, float seconds, float delay) {
    tween::PunchScale(GetNode(), scale, seconds).SetDelay(delay).SetId(kBoardTween);
}

}  // namespace torvik
