#include "match/widgets/PuzzleHeader.h"

#include <fmt/format.h>

#include "engine/draw/Label.h"
#include "match/rules/PuzzleGame.h"

namespace torvik {

void PuzzleHeader::ShowPuzzle(const PuzzleGame& game) {
    view_.modeHeaderText->SetText(game.GetPuzzle().Objective());
    view_.goPlayerTurnIndicator->SetActive(true);
    UpdateMovesLeftReadout(game);
}

void PuzzleHeader::UpdateMovesLeftReadout(const PuzzleGame& game) {
    const int left = game.MovesLeft();
    view_.goTopPanel->SetActive(left > 0);
    view_.tmpMovesLeftCount->SetText(std::to_string(left));
    view_.tmpMovesLeftText->SetText(left == 1 ? "move left!" : "moves left");
    view_.coinsCollectMovesCounterGO->SetActive(game.GetPuzzle().IsCoinsCollect());
    view_.movesCounter->SetText(fmt::format("{} / {}\nmoves", game.PlayerMoves(), game.GetPuzzle().moves));
}

void PuzzleHeader::Hide() {
    view_.modeHeaderText->SetText({});
    view_.goPlayerTurnIndicator->SetActive(false);
    view_.coinsCollectMovesCounterGO->SetActive(false);
    ClearMovesLeftReadout();
}

}  // namespace torvik
