// The popup router drops a request that it cannot serve at once. What must not be dropped waits its turn
// here.
#pragma once

#include "economy/rewards/RewardPopupModels.h"
#include "engine/async/Task.h"

namespace torvik {

// Until the player stands in the lobby, online, with its entry sequence over and no popup open.
Task<> UntilLobbyIsIdle();

// The claim popup, as soon as no other is open.
Task<> ShowRewardInTurn(PopupModels::RewardPopup popup);

}  // namespace torvik
