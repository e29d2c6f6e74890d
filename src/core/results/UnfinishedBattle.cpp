/*
 * Keeps the battle under way as JSON text under a single key, so each Write replaces the battle
 * before it. Read returns it until Forget deletes the key.
 */
#include "core/results/UnfinishedBattle.h"

#include "core/saving/PreferenceStore.h"
#include "support/Json.h"
#include "support/Log.h"

namespace torvik {

TORVIK_JSON_FIELDS(UnfinishedBattle, battleNumber, fee, node, opp, matchId, stats);

namespace BattleUnderWay {
namespace {

constexpr SavedText kBattleUnderWay{"battle-underWay"};

}  // namespace

std::optional<UnfinishedBattle> Read() {
    const std::string text = kBattleUnderWay.Get();
    // Nothing saved reads as empty text, which would not parse as a record.
    if (text.empty()) return std::nullopt;
    try {
        return ParseJson(text).get<UnfinishedBattle>();
    } catch (const Json::exception& error) {
        // The text stays in the store, so later reads warn again until Write or Forget.
        Log::Warning(std::string("BattleUnderWay :: Unreadable :: ") + error.what());
        return std::nullopt;
    }
}

void Write(const UnfinishedBattle& battle) {
    kBattleUnderWay.Set(DumpJson(battle));
}

void Forget() {
    PreferenceStore::DeleteKey(kBattleUnderWay.key);
}

}  // namespace BattleUnderWay
}  // namespace torvik
