#include "economy/wallet/MatchResultData.h"

#include "support/Json.h"

namespace torvik {

void to_json(Json& json, const MatchResultData& result) {
    json = {{"Report", result.Report},   {"Stats", *result.Stats},
            {"Rewards", result.Rewards}, {"battleNumber", result.battleNumber},
            {"opp", result.opp},         {"matchId", result.matchId}};
}

}  // namespace torvik
