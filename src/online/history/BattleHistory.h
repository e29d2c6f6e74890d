// One finished battle as the device stores it, and the totals of many.
#pragma once

#include <span>
#include <string>

#include "core/results/MatchStatsData.h"
#include "core/results/OppDetails.h"

namespace torvik {

struct BattleHistory {
    bool isSolutionShown = false;
    // From 0.
    int battleNumber = -1;
    OppDetails opp;
    MatchStatsData stats;
    std::string matchId;
};
TORVIK_JSON_RECORD(BattleHistory);

struct HistoryTotals {
    static HistoryTotals Of(std::span<const BattleHistory> battles);

    // With two decimals.
    std::string WinPercentage() const;

    int games = 0;
    int wins = 0;
};

}  // namespace torvik
