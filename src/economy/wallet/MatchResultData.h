// The whole result of one battle, raised with ON_BATTLE_END. The rewards, the result screen, the history and
// the solutions review all work from it.
#pragma once

#include <memory>
#include <string>

#include "core/results/BattleReport.h"
#include "core/results/MatchStatsData.h"
#include "core/results/OppDetails.h"
#include "economy/wallet/BaseCombinedEconomyModel.h"

namespace torvik {

struct MatchResultData {
    BattleReport Report;
    // Shared by every copy of the result; never null.
    std::shared_ptr<MatchStatsData> Stats = std::make_shared<MatchStatsData>();
    BaseCombinedEconomyModel Rewards;
    // From 1: the battles finished, this one included.
    int battleNumber = 0;
    OppDetails opp;
    std::string matchId;
};

// For the log.
void to_json(Json& json, const MatchResultData& result);

// What the last battle left for the scenes after it. It is not saved.
namespace GameRuntimeData {
const MatchResultData& LastResult();
void UpdateResult(const MatchResultData& result);
}  // namespace GameRuntimeData

}  // namespace torvik
