/*
 * Writes the amounts of a reward into their panels and remembers each number shown.
 */
#include "economy/rewards/RewardPanelView.h"

#include <charconv>

#include "economy/wallet/BaseCombinedEconomyModel.h"

namespace torvik {
namespace {

void ShowAmount(const Ref<RewardPanelView>& panel, int amount) {
    // A layout may leave out any of the four panels.
    if (!panel) return;
    if (amount == 0) return panel->Hide();
    panel->Show();
    panel->SetRewardData(amount);
}

}  // namespace

void RewardPanelView::SetRewardData(const std::string& text) {
    // A prefix of + and a text of 100 read "+ 100".
    rewardText_->SetText(prefix_ + " " + text);
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Only a text that is a number to its last character changes value_; after 100, a text such as
    // "5 left" leaves it at 100.
    if (error == std::errc() && end == text.data() + text.size()) value_ = number;
}

void RewardPanels::Show(const BaseCombinedEconomyModel& reward) const {
    ShowAmount(coinsView, reward.economy.coins);
    ShowAmount(hintView, reward.inventory.hint);
    ShowAmount(retryView, reward.inventory.retry);
    ShowAmount(extraTimeView, reward.inventory.extraTime);
}

}  // namespace torvik
