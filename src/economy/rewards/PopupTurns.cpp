/*
 * Holds popups back until nothing stands in their way, polling the lobby every half second or just
 * waiting for the open popup to go.
 */
#include "economy/rewards/PopupTurns.h"

#include "core/Constants.h"
#include "core/EventsModel.h"
#include "core/ExtraUtils.h"
#include "economy/rewards/SettlingLobby.h"
#include "engine/scene/Scenes.h"
#include "ui/popups/PopupHandler.h"

namespace torvik {
namespace {

bool IsLobbySettled() {
    // Tested before the lookup, whose result is used without a null check.
    if (Scenes::LoadedNames() != std::vector<std::string>{SceneNameConstants::lobby}) return false;
    return Scenes::FindComponent<SettlingLobby>()->IsSettled();
}

}  // namespace

Task<> UntilLobbyIsIdle() {
    do {
        co_await Seconds(0.5F);
        // The conditions below are read after this wait, since they may change during it.
        co_await UntilNoPopupIsOpen();
    } while (!IsLobbySettled() || ExtraUtils::isDisconnectionActive());
}

Task<> ShowRewardInTurn(PopupModels::RewardPopup popup) {
    co_await UntilNoPopupIsOpen();
    EventsModel::ShowPopup.Raise(PopupType::RewardFeedback, popup);
}

}  // namespace torvik
