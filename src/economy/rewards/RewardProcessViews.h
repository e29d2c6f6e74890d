// Two ways to show a reward that has been granted as pending: one waits for the player's claim, the other
// claims by itself. Purchases and progression use whichever their scene put on their node.
#pragma once

#include "economy/wallet/BaseCombinedEconomyModel.h"
#include "engine/scene/Component.h"

namespace torvik {
namespace Economy::View {

class IRewardProcessView : public Component {
public:
    virtual void ShowRewardView(const BaseCombinedEconomyModel& reward, Action onUserAcceptedReward) = 0;
};

// For purchases. It opens over any popup that is showing.
class ClickAndClaimView final : public IRewardProcessView {
public:
    void ShowRewardView(const BaseCombinedEconomyModel& reward, Action onUserAcceptedReward) override;
    // Needs no view, so that a claim commits its reward even if the view's scene has gone.
    static void OnUserAcceptedReward(const Action& onUserAcceptedReward);
};

// It waits for any popup that is showing.
class RewardAutoClaimView final : public IRewardProcessView {
public:
    void ShowRewardView(const BaseCombinedEconomyModel& reward, Action onUserAcceptedReward) override;
};

}  // namespace Economy::View

using Economy::View::ClickAndClaimView;
using Economy::View::RewardAutoClaimView;

}  // namespace torvik
