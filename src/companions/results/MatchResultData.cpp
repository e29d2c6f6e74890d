/*
 * Turns a match result, with its nested report and opponent, into one JSON object.
 */
#include "companions/results/MatchResultData.h"

#include "support/Json.h"

namespace torvik {

TORVIK_JSON_FIELDS(BattleReport, PlayerCorrectCount, OpponentCorrectCount, PlayerIncorrectCount,
                   OpponentIncorrectCount, PlayerTimeBonus, OpponentTimeBonus);
TORVIK_JSON_FIELDS(OppDetails, nakamaId, username, dp, elo, trophy);

void to_json(Json& json, const MatchResultData& result) {
    // Stats is written through a dereference, so it must be set before a result is serialised.
    json = {{"Report", result.Report},   {"Stats", *result.Stats},
            {"Rewards", result.Rewards}, {"battleNumber", result.battleNumber},
            {"opp", result.opp},         {"matchId", result.matchId}};
}

}  // namespace torvik
