// The trophies that a battle's outcome brings, counted once for the result and once, before the battle, for
// the referee of a live one.
#pragma once

#include "backend/protocol/BattleMessages.h"
#include "core/results/MatchStatsData.h"

namespace torvik {

// `battleNumber` counts this battle among those played.
int BattleTrophies(MatchStatsData::Outcome outcome, int battleNumber);

// For the battle about to be played. A loss takes no more than the player has.
TrophyStakes StakesOfNextBattle();

}  // namespace torvik
