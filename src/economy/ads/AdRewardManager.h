// Answers ON_AD_REWARD: turns a watched ad into the coins that it is worth in the current arena.
#pragma once

#include "economy/ads/AdData.h"
#include "engine/scene/Component.h"

namespace torvik {

class AdRewardManager final : public Component {
private:
    void OnCreated() override;
    // `listener` is told when the player has claimed.
    void ProcessReward(const RewardData& data, Action listener);
};

}  // namespace torvik
