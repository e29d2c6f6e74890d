/*
 * Holds the piece of one square and draws it with its marks and tweens. A piece is put down
 * through SetPiece, or arrives by ExecuteMoveFrom, which empties the other square and ends in
 * DelayedSetPieceTo, after a wait if the bot moved. These paths go through UpdatePieceVisual and
 * ShowLifted, so sprite and glow follow cpCurrentPiece_, isLifted_ and isInLastMove_. Entrance,
 * punches and waves carry kBoardTween, by which they can be finished together.
 */
#include "match/view/ChessSquareManager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/MatchWideState.h"
#include "core/sound/Sounds.h"
#include "engine/base/Random.h"
#include "engine/draw/Image.h"
#include "engine/effects/Animator.h"
#include "engine/effects/Particles.h"
#include "engine/tween/Tween.h"

namespace torvik {

namespace {

using OndrixUtils::floatPieceMoveAnimationDelay;

constexpr int kCoinSounds = 3;

// Relies on the order of ChessPieces: coins, blockers and Empty have to come after Pawn_B, or they
// would count as pieces to pick up.
bool IsMovable(ChessPieces piece) {
    return piece <= ChessPieces::Pawn_B;
}

}  // namespace

void ChessSquareManager::Initialize(GridPoint position, ChessPieces piece) {
    if (position.x < 0 || position.y < 0) {
        throw std::invalid_argument("ERROR: Position in chess grid cannot be negative for a Chess Square");
    }
    position_ = position;
    cpCurrentPiece_ = piece;
    UpdatePieceVisual(false);
    HideGhostMove();
}

std::string ChessSquareManager::posStr() const {
    return fmt::format("{}:{}", position_.x, position_.y);
}

const Sprite& ChessSquareManager::GetPieceSprite() const {
    return view_.goChessPieceInstance->GetSprite();
}

bool ChessSquareManager::HoldsCoin() const {
    return cpCurrentPiece_ == ChessPieces::Coin_W || cpCurrentPiece_ == ChessPieces::Coin_B;
}

bool ChessSquareManager::isMovablePiece() const {
    return IsMovable(cpCurrentPiece_);
}

void ChessSquareManager::UpdatePieceVisual(bool fadeIn) {
    view_.goChessPieceInstance->SetSprite(view_.spriteOf(cpCurrentPiece_));
    ShowLifted(false);
    if (fadeIn) tween::Fade(*view_.goChessPieceInstance, 1, 0.1F).SetId(kBoardTween);
}

void ChessSquareManager::SetPiece(ChessPieces piece) {
    // An arrival still waiting for its flight would otherwise overwrite this piece later.
    StopRoutines();
    // Only a different piece starts from transparent; setting the same one again skips the blank
    // moment and just bounces.
    if (std::exchange(cpCurrentPiece_, piece) != piece) view_.goChessPieceInstance->SetAlpha(0);
    UpdatePieceVisual(true);
    AnimateCancelDrag();
}

void ChessSquareManager::SetPieceEmpty() {
    cpCurrentPiece_ = ChessPieces::Empty;
    UpdatePieceVisual(false);
}

void ChessSquareManager::ExecuteMoveFrom(ChessSquareManager& from, bool isBotMove) {
    // Read before SetPieceEmpty overwrites it. In a bot's move this square keeps its old piece
    // until the flight ends, so a captured piece stays that long.
    const ChessPieces piece = from.cpCurrentPiece();
    from.SetPieceEmpty();
    if (!isBotMove) return DelayedSetPieceTo(piece);
    Run(WaitForMoveAnimationCompletionAndThenExecuteMove(piece));
}

Task<> ChessSquareManager::WaitForMoveAnimationCompletionAndThenExecuteMove(ChessPieces arriving) {
    co_await Seconds(floatPieceMoveAnimationDelay);
    DelayedSetPieceTo(arriving);
}

// Any capture bursts; a coin rings as well.
void ChessSquareManager::DelayedSetPieceTo(ChessPieces arriving) {
    // Both checks look at the piece that is being taken, so they have to run before
    // cpCurrentPiece_ is overwritten.
    if (cpCurrentPiece_ != ChessPieces::Empty) AnimateCoinCollectBlast();
    if (HoldsCoin()) {
        // Gives 1 to 3: a draw of 2.7 is cut to 2 and becomes option 3. The remainder turns a draw
        // of exactly 3 into option 1.
        const int option = 1 + static_cast<int>(Random::Cosmetic(0, kCoinSounds)) % kCoinSounds;
        OndrixUtils::PlaySoundFX(fmt::format("CoinCollectionDuringGameplay_Option{}", option));
    }
    cpCurrentPiece_ = arriving;
    UpdatePieceVisual(false);
}

void ChessSquareManager::AnimateCoinCollectBlast() {
    view_.goCoinCollectParticles->GetNode().SetWorldPosition(GetNode().WorldPosition());
    view_.goCoinCollectParticles->Play();
}

void ChessSquareManager::ShowGhostMove(float delay) {
    // A lifted piece leaves its square looking empty, so it gets the dot; the ring goes round a
    // piece that is still in view.
    Node& ghost = cpCurrentPiece_ == ChessPieces::Empty || isLifted_
                      ? view_.goGhostChessPieceInstance->GetNode()
                      : *view_.ring;
    tween::Kill(ghost);
    tween::Scale(ghost.SetActive(true).SetScale(0), 1, 0.15F).SetEase(Ease::OutBack).SetDelay(delay);
}

void ChessSquareManager::UpdateGhostPieceVisual(ChessPieces piece) {
    if (!IsMovable(piece)) {
        throw std::invalid_argument(
            "ERROR: Trying to show possible moves for the picked up piece, but the picked up piece seems to "
            "be "
            "invalid");
    }
    view_.goGhostChessPieceInstance->SetSprite(view_.spriteOf(piece));
}

void ChessSquareManager::HideGhostMove() {
    view_.goGhostChessPieceInstance->GetNode().SetActive(false);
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
    // Hidden right away, so that nothing shows during the delay. With a delay of 0.1 the square
    // fades in until 0.35 seconds, and its piece from then until 0.6.
    view_.goChessSquare->SetAlpha(0);
    view_.goChessPieceInstance->SetAlpha(0);
    tween::ShakeScale(GetNode(), kSeconds, {.strength = 0.25F, .randomness = 0})
        .SetDelay(delay)
        .SetId(kBoardTween);
    tween::Fade(*view_.goChessSquare, 1, kSeconds).SetDelay(delay).SetId(kBoardTween);
    tween::Fade(*view_.goChessPieceInstance, 1, kSeconds).SetDelay(delay + kSeconds).SetId(kBoardTween);
}

void ChessSquareManager::AnimateStartDrag() {
    KillAllTweensOnThisSquare();
    ShowLifted(true);
}

void ChessSquareManager::CancelSquareDrag() {
    SquareDragEndedInDrop();
    AnimateCancelDrag();
}

void ChessSquareManager::RefuseSquareDrag() {
    SquareDragEndedInDrop();
    AnimateSquareDragRefused();
}

void ChessSquareManager::SquareDragEndedInDrop() {
    KillAllTweensOnThisSquare();
    ShowLifted(false);
}

void ChessSquareManager::KillAllTweensOnThisSquare() {
    // Tweens are found by what they run on, hence three targets: the wave's fade on this
    // component, the punches on its node, and whatever runs on the piece's node.
    tween::Kill(*this, true);
    tween::Kill(GetNode(), true);
    tween::Kill(view_.goChessPieceInstance->GetNode(), true);
}

void ChessSquareManager::AnimateCancelDrag() {
    Punch({-0.2F, -0.2F}, 0.23F);
}

void ChessSquareManager::AnimateSquareDragRefused() {
    tween::PunchRotation(GetNode(), 25, floatPieceMoveAnimationDelay / 4).SetId(kBoardTween);
}

void ChessSquareManager::AnimateRefuseDrag() {
    Punch({0.2F, 0.24F}, floatPieceMoveAnimationDelay / 2);
}

void ChessSquareManager::AnimateChessSquareReactionWhenPieceLands() {
    Punch({-0.15F, -0.15F}, floatPieceMoveAnimationDelay / 2);
}

void ChessSquareManager::AnimateWave(int ring, float intensity) {
    // Squares further from the origin start later and move longer. Ring 2 takes 0.15 + 0.15 = 0.3
    // seconds, half of it for each fade, and waits 7 times the multiplier.
    const auto rings = static_cast<float>(ring);
    const float seconds = 0.15F + 0.075F * rings;
    const float delay = OndrixUtils::floatPieceLandingWaveOutAnimDelayMultiplier * rings * 3.5F;
    Punch(Vec2{-2, -2} * intensity, seconds, delay);
    tween::Sequence(*this)
        .AppendInterval(delay)
        .Append(tween::Fade(*view_.goChessSquare, 0.1F, seconds / 2).SetEase(Ease::InQuad))
        .Append(tween::Fade(*view_.goChessSquare, 1, seconds / 2))
        .SetId(kBoardTween);
}

void ChessSquareManager::AnimateOut() {
    // Each square starts at its own random moment, and the last fade ends within 0.33 + 0.66 =
    // 0.99 seconds. Without kBoardTween, finishing the board's tweens does not cut this short.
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
    view_.goChessPieceInstance->SetEnabled(!isLifted);
    view_.glow->SetActive(isLifted || isInLastMove_);
}

void ChessSquareManager::Punch(Vec2 scale, float seconds, float delay) {
    tween::PunchScale(GetNode(), scale, seconds).SetDelay(delay).SetId(kBoardTween);
}

}  // namespace torvik
