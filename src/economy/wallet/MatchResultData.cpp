/*
 * Writes a battle's result as JSON and keeps the latest one in process state for later scenes.
 */
#include "economy/wallet/MatchResultData.h"

#include "engine/base/ProcessState.h"
#include "support/Json.h"

namespace torvik {

void to_json(Json& json, const MatchResultData& result) {
    // Stats is written by value, so the pointer must not be null.
    json = {{"Report", result.Report},   {"Stats", *result.Stats},
            {"Rewards", result.Rewards}, {"battleNumber", result.battleNumber},
            {"opp", result.opp},         {"matchId", result.matchId}};
}

namespace GameRuntimeData {
namespace {

struct LastBattle {
    MatchResultData result;
};

}  // namespace

const MatchResultData& LastResult() {
    // The reference is to the stored result itself, so a later UpdateResult changes what it shows.
    return ProcessState<LastBattle>().result;
}

void UpdateResult(const MatchResultData& result) {
    ProcessState<LastBattle>().result = result;
}

}  // namespace GameRuntimeData
}  // namespace torvik
