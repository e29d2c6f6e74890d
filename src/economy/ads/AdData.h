// What is asked of the ad player, and what is asked of the wallet once the ad has been watched.
#pragma once

#include <string>

#include "core/analytics/EventData.h"

namespace torvik {

struct AdData {
    enum class Type { REWARD, INTERSTITIAL, BANNER };

    // Names its cooldown and its reward.
    std::string adId;
    Type type = Type::REWARD;
    std::string adPlacement;
    // The requester grants and reports the reward itself.
    bool isNewImplemtaion = false;
    AdAnalyticsData adAnalyticsData;
};

struct RewardData {
    // A screen's name, such as "oocHint", or an arena's ad key.
    std::string placement;
    // The ad was watched.
    bool status = false;
    std::string msg;
};

}  // namespace torvik
