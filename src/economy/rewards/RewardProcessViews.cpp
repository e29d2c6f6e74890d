#include "economy/rewards/RewardProcessViews.h"

#include "core/DI.h"
#include "core/EventsModel.h"
#include "economy/EconomyManager.h"
#include "ui/popups/PopupModels.h"

namespace torvik::Economy::View {

void ClickAndClaimView::ShowRewardView(const BaseCombinedEconomyModel& reward, Action onUserAcceptedReward) {
    // Unowned, so that the claim commits the reward even if this view's scene has gone.
    const auto onClaim = Action::Unowned([onUserAcceptedReward] {
        DI::di().economyManager->UpdateEconomyInView();
        onUserAcceptedReward();
    });
    EventsModel::SHOW_OVERLAP_POPUP.Raise(
        PopupType::RewardFeedback,
        PopupModels::RewardPopup("AWESOME!", reward, onClaim, "You have successfully purchased this item"));
}

void RewardAutoClaimView::ShowRewardView(const BaseCombinedEconomyModel& reward, Action onUserAcceptedReward) {
    EventsModel::ShowPopup.Raise(PopupType::AUTO_CLAIM_REWARD,
                                 PopupModels::AutoClaimRewardPopup(reward, "", std::move(onUserAcceptedReward), ""));
}

}  // namespace torvik::Economy::View
