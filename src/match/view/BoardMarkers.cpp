/*
 * Places and animates the markers over the board, taking picture, size and position from the
 * squares they are given. The piece in the air and the drag frame are nodes of their own, whose
 * old tweens are killed before they are used again. The last move has no node: its two squares are
 * remembered and told to show or hide their marks.
 */
#include "match/view/BoardMarkers.h"

#include "core/MatchWideState.h"
#include "core/sound/Sounds.h"
#include "engine/draw/Image.h"
#include "engine/tween/Tween.h"
#include "match/view/ChessSquareManager.h"

namespace torvik {

void MouseFollowerManager::Lift(const ChessSquareManager& square, float size) {
    SetPieceSprite(square.GetPieceSprite());
    // A flight still running would go on pulling the node away from its new place.
    tween::Kill(GetNode());
    GetNode().SetActive(true).SetSize(size, size).SetWorldPosition(square.GetNode().WorldPosition());
}

void MouseFollowerManager::SetPieceSprite(const Sprite& sprite) {
    view_.pieceCarrier->SetSprite(sprite);
    view_.pieceShadow->SetSprite(sprite);
}

void SquareHighlighterManager::ShowYellowHighlight(const ChessSquareManager& square) {
    OndrixUtils::PlaySoundFX("sfxGenericPop", false, true);
    GetNode()
        .SetActive(true)
        .SetSize(square.GetNode().Size())
        .SetWorldPosition(square.GetNode().WorldPosition());
    AnimateValidMove();
}

void SquareHighlighterManager::AnimateValidMove() {
    validityHighlightCarrier_->SetActive(true);
    AnimateDefaultHighlighterStarting();
}

// Hides the child and leaves the node active and in place, so AnimateValidMove can bring the frame
// back without positioning it again.
void SquareHighlighterManager::AnimateInvalidMove() {
    validityHighlightCarrier_->SetActive(false);
    tween::Kill(GetNode());
}

void SquareHighlighterManager::AnimateDefaultHighlighterStarting() {
    tween::Kill(GetNode());
    tween::PunchScale(GetNode(), {0.3F, 0.3F}, OndrixUtils::floatPieceMoveAnimationDelay);
}

void LastMoveHighlighterManager::ShowMoveMade(ChessSquareManager& source, ChessSquareManager& target) {
    // The old marks go before the squares are replaced, since Show reaches just the two that are
    // stored.
    HideAll();
    source_ = source;
    target_ = target;
    Show(true);
}

void LastMoveHighlighterManager::HideAll() {
    Show(false);
}

void LastMoveHighlighterManager::Show(bool shown) {
    // Both are empty until a first move has been shown.
    if (source_) source_->ShowLastMoveMark(shown);
    if (target_) target_->ShowLastMoveMark(shown);
}

}  // namespace torvik
