// What the milestone ladder shows, and its sums, apart from any screen.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/util/Containers.h"
#include "economy/wallet/BaseCombinedEconomyModel.h"
#include "support/Clock.h"

namespace torvik {

struct MSChildViewData {
    std::string id;
    BaseCombinedEconomyModel reward;
    int unlockTrophy = 0;
    bool isLocked = false;
    std::string displayName;
};

struct MSViewData {
    std::string id;
    std::string name;
    bool isLocked = false;
    int trophiesReq = 0;
    std::vector<MSChildViewData> subMilestones;
    BaseCombinedEconomyModel reward;
    std::string unlockDate;
};

struct LadderFiles {
    const ServerEconomyModel& economy;
    const ServerMilestoneModel& ladder;
};

// The arenas in order, unlocked up to `progress`: arenas reached, and sub-milestones of the last of them.
std::vector<MSViewData> GenerateDataForView(LadderFiles files, DataPair<int, int> progress);

// How many segments of the bar the trophies fill, with each threshold one segment above the one before.
float SegmentsFilled(std::span<const int> thresholds, int trophies);

struct UnlockCountdown {
    std::string text;
    float refreshSeconds = 0;
};
// "Unlocks in 3 hours"; absent once no more than a second is left.
std::optional<UnlockCountdown> CountdownFor(TimeSpan remaining);
// The same, but one that is more than 30 days off names its date.
std::optional<UnlockCountdown> CountdownOrDateFor(TimeSpan remaining, UtcTime date, bool isLastArena);

}  // namespace torvik
