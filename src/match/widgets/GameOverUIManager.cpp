/*
 * Switches the panel and its parts on and off. Show turns the button and the confetti on again, so
 * DisableNextButton has to come after it.
 */
#include "match/widgets/GameOverUIManager.h"

#include "engine/draw/Label.h"

namespace torvik {

void GameOverUIManager::Show() {
    view_.btNext->SetActive(true);
    view_.goWinParticleSystems->SetActive(true);
    GetNode().SetActive(true);
}

void GameOverUIManager::DisableNextButton() {
    view_.btNext->SetActive(false);
    view_.goWinParticleSystems->SetActive(false);
}

void GameOverUIManager::SetMatchStatusTxt(const std::string& text) {
    view_.tmpMatchStatusTxt->SetText(text);
}

}  // namespace torvik
