/*
 * Turns a granted reward into a popup request, with the caller's callback inside as the claim
 * callback. ClickAndClaimView raises its request at once and updates the economy on the claim;
 * RewardAutoClaimView starts a routine that first waits for open popups to go.
 */
#include "economy/rewards/RewardProcessViews.h"

#include "core/DI.h"
#include "core/EventsModel.h"
#include "economy/EconomyManager.h"
#include "economy/rewards/RewardPopupModels.h"
#include "ui/popups/PopupHandler.h"

namespace torvik::Economy::View {

void ClickAndClaimView::ShowRewardView(const BaseCombinedEconomyModel& reward, Action onUserAcceptedReward) {
    const auto onClaim =
        Action::Unowned(std::bind_front(OnUserAcceptedReward, std::move(onUserAcceptedReward)));
    EventsModel::SHOW_OVERLAP_POPUP.Raise(
        PopupType::RewardFeedback,
        PopupModels::RewardPopup(reward, "AWESOME!", "You have successfully purchased this item", onClaim));
}

void ClickAndClaimView::OnUserAcceptedReward(const Action& onUserAcceptedReward) {
    // Comes before the callback, so that whoever goes on from there does so after the update.
    DI::di().economyManager->UpdateEconomyInView();
    onUserAcceptedReward();
}

void RewardAutoClaimView::ShowRewardView(const BaseCombinedEconomyModel& reward,
                                         Action onUserAcceptedReward) {
    // The routine holds the whole record itself, because the reward passed by reference may be
    // gone when the wait ends.
    Run([popup =
             PopupModels::AutoClaimRewardPopup(reward, "", "", std::move(onUserAcceptedReward))]() -> Task<> {
        co_await UntilNoPopupIsOpen();
        EventsModel::ShowPopup.Raise(PopupType::AUTO_CLAIM_REWARD, popup);
    });
}

}  // namespace torvik::Economy::View
