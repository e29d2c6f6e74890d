// The sums behind the economy's rule book, over the economy file alone.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "economy/config/ServerEconomyModel.h"

namespace torvik::Economy::Rules {

// One more than the arenas before the first whose date has not passed.
int MilestoneUnlockCap(const ServerEconomyModel& file, const std::function<bool(std::string_view)>& isPast);

// The need of the first date-locked arena, or else of the last one.
int TrophyLimit(const ServerEconomyModel& file, int milestoneUnlockCap);

// A gain ends at the limit and never turns into a loss. A loss is left as it is.
int CutGain(int gain, int trophies, int limit);

// The last price of the list repeats.
int PriceOfUse(const Server::PriceList& prices, int usesSoFar);

// The key of `rewardAds` that a screen uses in the arena. Any other name is its own key.
std::string RewardKey(const BigMilestonesModel& arena, std::string_view placement);

}  // namespace torvik::Economy::Rules
