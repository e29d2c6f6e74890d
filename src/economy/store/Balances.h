// The player's coins and boosters with what is pending, so that a reward counts as soon as it is granted.
#pragma once

#include "economy/rewards/RewardPanelView.h"

namespace torvik {

BaseCombinedEconomyModel TotalBalances();
// On each panel that is set, zeros included.
void ShowBalances(const RewardPanels& panels);

}  // namespace torvik
