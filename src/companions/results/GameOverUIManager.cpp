/*
 * Sets the word and the confetti before it activates the panel, so the previous puzzle's outcome
 * does not show first.
 */
#include "companions/results/GameOverUIManager.h"

#include "engine/draw/Label.h"

namespace torvik {

void GameOverUIManager::Show(bool isSolved) {
    SetMatchStatusTxt(isSolved ? "Solved!" : "Not quite!");
    view_.goWinParticleSystems->SetActive(isSolved);
    GetNode().SetActive(true);
}

void GameOverUIManager::SetMatchStatusTxt(const std::string& text) {
    view_.tmpMatchStatusTxt->SetText(text);
}

}  // namespace torvik
