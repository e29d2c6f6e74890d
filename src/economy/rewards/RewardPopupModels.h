// The records that configure the popups which carry a reward or a shortfall, beside all the others.
#pragma once

#include <string>
#include <utility>

#include "core/popups/PopupModels.h"
#include "economy/wallet/BaseCombinedEconomyModel.h"
#include "engine/base/Callback.h"

namespace torvik::PopupModels {

struct RewardPopup {
    RewardPopup() = default;
    RewardPopup(BaseCombinedEconomyModel reward, std::string hdr, std::string msg, Action onClaim)
        : reward(std::move(reward)),
          header(std::move(hdr)),
          message(std::move(msg)),
          onClaim(std::move(onClaim)) {}

    BaseCombinedEconomyModel reward;
    std::string header;
    std::string message;
    Action onClaim;
};

// The same fields, as its own type: the popup it asks for claims the reward by itself.
struct AutoClaimRewardPopup : RewardPopup {
    using RewardPopup::RewardPopup;
};

struct OOResourceModel {
    BaseCombinedEconomyModel requiredResource;
    Action onClosed;
};

}  // namespace torvik::PopupModels
