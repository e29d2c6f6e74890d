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

// Shows each amount of the reward that is not zero: coins and boosters.
class RewardAmountsView final : public IRewardPresenter {
public:
    struct Amount {
        Ref<Node> node;
        Ref<GameText> text;
    };
    struct View {
        Ref<Node> content;
        Amount coins;
        Amount hint;
        Amount retry;
        Amount extraTime;
    };

    explicit RewardAmountsView(View view) : view_(std::move(view)) {}

    void ShowReward(const BaseCombinedEconomyModel& rewardData) override;
    void HideReward() override { view_.content->SetActive(false); }

private:
    View view_;
};

}  // namespace torvik
