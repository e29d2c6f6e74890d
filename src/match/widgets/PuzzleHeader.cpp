/*
 * Writes the state of a PuzzleGame into the labels above the board and switches the nodes that
 * hold them. No count is kept here: the figures are read from the game at each call.
 * UpdateTurnIndicator goes on to UpdateMovesLeftReadout and that to OnCoinsCollectMove, so one
 * call refreshes everything but the objective, which ModifyCoinsCollectOnNewPuzzle sets.
 */
#include "match/widgets/PuzzleHeader.h"

#include <fmt/format.h>

#include "engine/draw/Label.h"
#include "match/rules/PuzzleGame.h"
#include "support/Log.h"

namespace torvik {

void PuzzleHeader::UpdateTurnIndicator(const PuzzleGame& game) {
    view_.goPlayerTurnIndicator->SetActive(true);
    UpdateMovesLeftReadout(game);
}

void PuzzleHeader::UpdateMovesLeftReadout(const PuzzleGame& game) {
    const int left = game.MovesLeft();
    // At zero the panel goes, and both labels with it, so the "0" written next is not seen.
    view_.goTopPanel->SetActive(left > 0);
    view_.tmpMovesLeftCount->SetText(std::to_string(left));
    view_.tmpMovesLeftText->SetText(left == 1 ? "move left!" : "moves left");
    OnCoinsCollectMove(game);
}

void PuzzleHeader::InitCoinsCollectModifier() {
    ShowHideMoveCounterForCoinsCollect(false);
    Log::Info(fmt::format("CoinsCollectModifier :: InitCoinsCollectModifier :: counter ready = {} :: {}",
                          isCoinsCollectReady(), static_cast<bool>(view_.movesCounter)));
}

void PuzzleHeader::ModifyCoinsCollectOnNewPuzzle(const PuzzleGame& game) {
    ShowHideMoveCounterForCoinsCollect(false);
    view_.modeHeaderText->SetText(game.GetPuzzle().Objective());
}

void PuzzleHeader::ShowHideMoveCounterForCoinsCollect(bool show) {
    if (isCoinsCollectReady()) view_.coinsCollectMovesCounterGO->SetActive(show);
}

void PuzzleHeader::OnCoinsCollectMove(const PuzzleGame& game) {
    // Only the node is tested, so a scene that has it must supply movesCounter as well.
    if (!isCoinsCollectReady()) return;
    const bool isCoinBoard = game.GetPuzzle().IsCoinsCollect();
    ShowHideMoveCounterForCoinsCollect(isCoinBoard);
    Log::Info(
        fmt::format("CoinsCollectModifier :: OnCoinsCollectMove :: IsCoinsCollectMode = {} :: played = {}",
                    isCoinBoard, game.PlayerMoves()));
    // This counts moves made, not moves left: 3 of 8 reads "3 / 8".
    view_.movesCounter->SetText(fmt::format("{} / {}\nmoves", game.PlayerMoves(), game.GetPuzzle().moves));
}

void PuzzleHeader::Hide() {
    view_.modeHeaderText->SetText({});
    view_.goPlayerTurnIndicator->SetActive(false);
    ShowHideMoveCounterForCoinsCollect(false);
    ClearMovesLeftReadout();
}

}  // namespace torvik
