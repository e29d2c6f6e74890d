#include "match/view/BoardMarkers.h"

#include "engine/draw/Image.h"
#include "engine/tween/Tween.h"
#include "match/journey/MatchWideState.h"
#include "match/view/ChessSquareManager.h"
#include "ui/sound/Sounds.h"

namespace torvik {

void MouseFollowerManager::Lift(const ChessSquareManager& square, float size) {
    view_.pieceCarrier->SetSprite(square.GetPieceSprite());
    view_.pieceShadow->SetSprite(square.GetPieceSprite());
    tween::Kill(GetNode());
    GetNode().SetActive(true).SetSize(size, size).SetWorldPosition(square.GetNode().WorldPosition());
}

void SquareHighlighterManager::ShowYellowHighlight(const ChessSquareManager& square) {
    OndrixUtils::PlaySoundFX("sfxGenericPop", false, true);
    Node& frame = GetNode();
    frame.SetActive(true).SetSize(square.GetNode().Size()).SetWorldPosition(square.GetNode().WorldPosition());
    tween::Kill(frame);
    tween::PunchScale(frame, {0.3F, 0.3F}, OndrixUtils::floatPieceMoveAnimationDelay);
}

void LastMoveHighlighterManager::ShowMoveMade(ChessSquareManager& source, ChessSquareManager& target) {
    HideAll();
    source_ = source;
    target_ = target;
    Show(true);
}

void LastMoveHighlighterManager::HideAll() {
    Show(false);
}

void LastMoveHighlighterManager::Show(bool shown) {
    if (source_) source_->ShowLastMoveMark(shown);
    if (target_) target_->ShowLastMoveMark(shown);
}

}  // namespace torvik
