// A battle that has been entered and has not ended yet. It is kept in the store while the battle lasts, so
// that one which the game closed on, or which was left, is settled once and paid for once, whatever the
// restarts.
#pragma once

#include <optional>
#include <string>

#include "core/results/MatchStatsData.h"
#include "core/results/OppDetails.h"
#include "support/JsonFwd.h"

namespace torvik {

struct UnfinishedBattle {
    // From 1: what the match count reads once this battle is counted.
    int battleNumber = 0;
    // The entry fee that it took; 0 for a free battle.
    int fee = 0;
    // The journey node that it plays; empty for one that the game server put together.
    std::string node;
    OppDetails opp;
    std::string matchId;
    // As far as the battle got.
    MatchStatsData stats;
};
TORVIK_JSON_RECORD(UnfinishedBattle);

namespace BattleUnderWay {

std::optional<UnfinishedBattle> Read();
void Write(const UnfinishedBattle& battle);
void Forget();

}  // namespace BattleUnderWay

}  // namespace torvik
