/*
 * Opens the content node of a gift box and fills in its four amounts.
 */
#include "economy/rewards/RewardInfoView.h"

namespace torvik {
namespace {

void ShowAmount(const RewardAmountsView::Amount& amount, int count) {
    // Nodes are switched both ways, so an amount hidden by one reward comes back with the next.
    amount.node->SetActive(count > 0);
    if (count > 0) amount.text->SetText(count);
}

}  // namespace

void RewardAmountsView::ShowReward(const BaseCombinedEconomyModel& rewardData) {
    view_.content->SetActive(true);
    ShowAmount(view_.coins, rewardData.economy.coins);
    ShowAmount(view_.hint, rewardData.inventory.hint);
    ShowAmount(view_.retry, rewardData.inventory.retry);
    ShowAmount(view_.extraTime, rewardData.inventory.extraTime);
}

}  // namespace torvik
