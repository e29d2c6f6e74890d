/*
 * Maps a battle record to its JSON fields and totals a span of records. Only PLAYER_WON counts as
 * a win, so draws and unfinished battles lower the percentage.
 */
#include "online/history/BattleHistory.h"

#include <fmt/format.h>

#include <algorithm>

#include "support/Json.h"

namespace torvik {

TORVIK_JSON_FIELDS(BattleHistory, isSolutionShown, battleNumber, opp, stats, matchId);

HistoryTotals HistoryTotals::Of(std::span<const BattleHistory> battles) {
    const auto isWin = [](const BattleHistory& battle) {
        return battle.stats.MatchOutcome == MatchStatsData::Outcome::PLAYER_WON;
    };
    return {static_cast<int>(battles.size()), static_cast<int>(std::ranges::count_if(battles, isWin))};
}

std::string HistoryTotals::WinPercentage() const {
    // 2 wins in 3 games give "66.67"; no games give "0.00" instead of a division by zero.
    return fmt::format("{:.2f}", games == 0 ? 0 : 100.0 * wins / games);
}

}  // namespace torvik
