/*
 * Opens and closes the store, and keeps the sounds, the open and close events and the shared
 * isIAPActive flag in step with it.
 */
#include "lobby/menu/StoreScreens.h"

#include "core/Constants.h"
#include "core/EventsModel.h"
#include "core/MatchWideState.h"
#include "core/sound/Sounds.h"
#include "engine/scene/Scenes.h"
#include "match/journey/JourneyProgress.h"

namespace torvik {

void IAPSceneController::OnStarted() {
    ShowBalances(balances_);
    OndrixUtils::PlayPopupOpenSound();
    EventsModel::ON_IAP_OPENED.Raise();
}

void IAPSceneController::OnCloseButtonClick() {
    OndrixUtils::PlayPopupCloseSound();
    // As the active scene the store has no lobby to fall back to, so one is loaded; otherwise
    // unloading uncovers the scene below.
    if (Scenes::ActiveName() == SceneNameConstants::store) {
        OndrixUtils::GoToLobby();
    } else {
        Scenes::Unload(SceneNameConstants::store);
    }
    EventsModel::ON_IAP_CLOSED.Raise();
}

void IAPStoreView::Hide() {
    OndrixUtils::Match().isIAPActive = false;
    UIPanel::Hide();
}

}  // namespace torvik
