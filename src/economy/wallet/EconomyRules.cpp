/*
 * Pure calculations over the economy file and its price lists. The cap that MilestoneUnlockCap
 * finds can be passed to TrophyLimit, whose result in turn can serve as the limit in CutGain.
 */
#include "economy/wallet/EconomyRules.h"

#include <algorithm>

namespace torvik::Economy::Rules {

int MilestoneUnlockCap(const ServerEconomyModel& file, const std::function<bool(std::string_view)>& isPast) {
    // An arena without a date counts as unlocked. If the third arena is the first locked one, the
    // result is 2 + 1 = 3; if none is locked, it is one more than the number of arenas, which
    // TrophyLimit clamps.
    const auto locked = std::ranges::find_if(file.bigMilestones, [&](const BigMilestonesModel& arena) {
        return !arena.unlockDate.empty() && !isPast(arena.unlockDate);
    });
    return static_cast<int>(locked - file.bigMilestones.begin()) + 1;
}

int TrophyLimit(const ServerEconomyModel& file, int milestoneUnlockCap) {
    const int arenas = static_cast<int>(file.bigMilestones.size());
    // Zero stands for no cap, so the last arena decides. The list must hold at least one arena, or
    // `at` throws.
    const int number = milestoneUnlockCap == 0 ? arenas : std::min(milestoneUnlockCap, arenas);
    return file.bigMilestones.at(static_cast<std::size_t>(number - 1)).unlockNeeds.trophy;
}

int CutGain(int gain, int trophies, int limit) {
    // With a limit of 1000, a gain of 30 at 990 trophies becomes 10, and at 1005 it becomes 0.
    return gain <= 0 || trophies >= limit ? std::min(gain, 0) : std::min(gain, limit - trophies);
}

int PriceOfUse(const Server::PriceList& prices, int usesSoFar) {
    // With three prices, uses 0, 1 and 2 take their own price and use 7 takes the third. The list
    // must not be empty.
    return prices.at(std::min(static_cast<std::size_t>(usesSoFar), prices.size() - 1)).economy.coins;
}

std::string RewardKey(const BigMilestonesModel& arena, std::string_view placement) {
    if (placement == "oocEntryFee") return arena.oocEntreeAd;
    if (placement == "oocHint") return arena.oocHintAd;
    if (placement == "oocRetry") return arena.oocRetryAd;
    if (placement == "lobbyAd") return arena.lobbyCoinsAd;
    if (placement == "iapAd") return arena.iapAd;
    if (placement == "match_end_win") return arena.resultAd.win;
    if (placement == "match_end_draw") return arena.resultAd.draw;
    if (placement == "match_end_loss") return arena.resultAd.lose;
    return std::string(placement);
}

}  // namespace torvik::Economy::Rules
