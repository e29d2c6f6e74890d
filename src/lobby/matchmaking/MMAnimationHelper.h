// The stake animation: both players' coins fly into the prize.
#pragma once

#include "ui/effects/TrophyFlyVFX.h"
#include "ui/widgets/GameText.h"

namespace torvik {

class MMAnimationHelper final : public Component {
public:
    struct View {
        Ref<TrophyFlyVFX> opponentCoinFly;
        Ref<TrophyFlyVFX> playerCoinFly;
        // These two show the stakes.
        Ref<GameText> opponentCoinCount;
        Ref<GameText> playerCoinCount;
        Ref<GameText> rewardCoinCount;
        Ref<Node> trophyPanel;
    };

    explicit MMAnimationHelper(View view) : view_(std::move(view)) {}

    void StartAnimations(Action onComplete) { Run(DoAnimationFlow(std::move(onComplete))); }
    Task<> DoAnimationFlow(Action onComplete = {}) const;

private:
    View view_;
};

}  // namespace torvik
