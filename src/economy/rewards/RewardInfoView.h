// Showing what a gift box holds: the box speaks to its RewardInfoView, which passes it on to the presenter on
// the same node.
#pragma once

#include "economy/wallet/BaseCombinedEconomyModel.h"
#include "ui/widgets/GameText.h"

namespace torvik {

class IRewardPresenter : public Component {
public:
    virtual void ShowReward(const BaseCombinedEconomyModel& rewardData) = 0;
    virtual void HideReward() = 0;
};

class RewardInfoView final : public Component {
public:
    void ShowReward(const BaseCombinedEconomyModel& data) { view().ShowReward(data); }
    void HideReward() { view().HideReward(); }

private:
    IRewardPresenter& view() const { return *GetNode().Get<IRewardPresenter>(); }
};

// Shows only the coins.
class BasicCoinRewardView final : public IRewardPresenter {
public:
    BasicCoinRewardView(Ref<GameText> coinText, Ref<Node> content)
        : coinText_(std::move(coinText)), content_(std::move(content)) {}

    void ShowReward(const BaseCombinedEconomyModel& rewardData) override {
        content_->SetActive(true);
        coinText_->SetText(rewardData.economy.coins);
    }
    void HideReward() override { content_->SetActive(false); }

private:
    Ref<GameText> coinText_;
    Ref<Node> content_;
};

}  // namespace torvik
