// One amount of a reward, such as "+ 100" beside a coin, and the four of them that make up a whole reward.
#pragma once

#include <string>

#include "economy/EconomyFwd.h"
#include "ui/layout/UIElement.h"
#include "ui/widgets/GameText.h"

namespace torvik {

class RewardPanelView final : public UIElement {
public:
    explicit RewardPanelView(Ref<GameText> rewardText, std::string prefix = {})
        : rewardText_(std::move(rewardText)), prefix_(std::move(prefix)) {}

    void Hide() override { GetNode().SetActive(false); }
    void Show() override { GetNode().SetActive(true); }

    // The last number shown.
    float value() const { return value_; }
    void SetRewardData(int value) { SetRewardData(std::to_string(value)); }
    void SetRewardData(const std::string& text);
    void StrikeViewForOffer() { rewardText_->StrikeThrough(); }

private:
    Ref<GameText> rewardText_;
    std::string prefix_;
    float value_ = 0;
};

struct RewardPanels {
    // An amount of 0 hides its panel. Trophies are not shown.
    void Show(const BaseCombinedEconomyModel& reward) const;

    Ref<RewardPanelView> coinsView;
    Ref<RewardPanelView> hintView;
    Ref<RewardPanelView> retryView;
    Ref<RewardPanelView> extraTimeView;
};

}  // namespace torvik
