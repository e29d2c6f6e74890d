/*
 * Reads the trophies of a battle from the current reward for its outcome, or gives 0 when that
 * battle number is free. The stakes of the next battle ask this for all three outcomes, under the
 * number that follows the matches already counted.
 */
#include "economy/wallet/BattleTrophies.h"

#include <algorithm>

#include "core/DI.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/saving/ProgressSaver.h"
#include "economy/EconomyManager.h"

namespace torvik {

int BattleTrophies(MatchStatsData::Outcome outcome, int battleNumber) {
    if (FeatureSwitches().IsFreeMatch(battleNumber)) return 0;
    return DI::di().economyManager->GetBattleReward(outcome).economy.trophy;
}

TrophyStakes StakesOfNextBattle() {
    using enum MatchStatsData::Outcome;
    const int battleNumber = DI::di().progressSaver->MatchCount() + 1;
    const int trophies = DI::di().economyManager->totalTrophy();
    // With 5 trophies, a loss of 8 is stated as -5.
    return {.trophies = trophies,
            .onWin = BattleTrophies(PLAYER_WON, battleNumber),
            .onLoss = std::max(BattleTrophies(PLAYER_LOST, battleNumber), -trophies),
            .onDraw = std::max(BattleTrophies(DRAW, battleNumber), -trophies)};
}

}  // namespace torvik
