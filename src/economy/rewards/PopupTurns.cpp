#include "economy/rewards/PopupTurns.h"

#include "core/Constants.h"
#include "core/EventsModel.h"
#include "engine/scene/Scenes.h"
#include "lobby/menu/MainMenuScene.h"
#include "ui/popups/PopupHandler.h"

namespace torvik {
namespace {

bool IsLobbySettled() {
    if (Scenes::LoadedNames() != std::vector<std::string>{SceneNameConstants::lobby}) return false;
    return Scenes::FindComponent<MainMenuScene>()->IsSettled();
}

}  // namespace

Task<> UntilNoPopupShows() {
    const auto router = Scenes::FindComponent<PopupHandler>();
    co_await While([router] { return router && router->IsShowingPopup(); });
}

Task<> UntilLobbyIsIdle() {
    do {
        co_await Seconds(0.5F);
        co_await UntilNoPopupShows();
    } while (!IsLobbySettled());
}

Task<> ShowRewardInTurn(PopupModels::RewardPopup popup) {
    co_await UntilNoPopupShows();
    // Overlapping, in case another was asked for in this very frame.
    EventsModel::SHOW_OVERLAP_POPUP.Raise(PopupType::RewardFeedback, popup);
}

}  // namespace torvik
