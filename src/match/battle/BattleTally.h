// The account of a battle as it goes: its scoreboard, the statistics that its result and history keep, and
// the record of the battle under way that the lobby settles should the game stop before the end.
#pragma once

#include <memory>

#include "core/results/MatchStatsData.h"
#include "core/results/OppDetails.h"
#include "match/battle/MatchAnalytics.h"
#include "match/rules/Scoreboard.h"

namespace torvik {

class BattleTally {
public:
    explicit BattleTally(const MatchAnalytics& analytics) : analytics_(analytics) {}

    Scoreboard& Scores() { return scoreboard_; }
    const Scoreboard& Scores() const { return scoreboard_; }
    MatchStatsData& Stats() const { return *stats_; }
    // Shared with the battle's result, which outlives the match.
    const std::shared_ptr<MatchStatsData>& SharedStats() const { return stats_; }

    // Known from the start of the battle's first puzzle.
    const std::string& MatchId() const { return analytics_.MatchId(); }

    // Makes the scores the battle's, and keeps the record of the battle under way up to date.
    void Publish(const OppDetails& opponent) const;

private:
    Scoreboard scoreboard_;
    std::shared_ptr<MatchStatsData> stats_ = std::make_shared<MatchStatsData>();
    const MatchAnalytics& analytics_;
};

}  // namespace torvik
