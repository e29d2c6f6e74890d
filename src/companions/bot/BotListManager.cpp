/*
 * Chooses faces for new bots and finds the sprite and flag that belong to a face id. All lookups
 * read one process-wide cast, which OnStarted publishes, so they have nothing to choose from until
 * it has run.
 */
#include "companions/bot/BotListManager.h"

#include "core/Logger.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/util/GeneralExtensions.h"
#include "engine/base/ProcessState.h"

namespace torvik {

std::string BotFlagConfig::GetBotFlag(const std::string& id) const {
    for (const auto& [faceId, country] : botFlags) {
        if (faceId == id) return country;
    }
    Logger::PrintWarning("BotFlagConfig :: No flag for " + id);
    // With neither a default nor a pair, the default is returned as it stands, which keeps
    // botFlags[0] from being read in an empty list.
    return GeneralExtensions::ContainsData(defaultFlag) || botFlags.empty() ? defaultFlag
                                                                            : botFlags[0].value2;
}

void Ondrix::BotListManager::OnStarted() {
    ProcessState<BotCast>() = cast_;
}

const BotFace& OndrixUtils::GetNewBotFace() {
    const BotCast& cast = ProcessState<BotCast>();
    const int battle = CurrentBattleNumber();
    // Remote configuration can make the tutorial longer than its cast.
    if (FeatureSwitches().IsFreeMatch(battle) && battle <= std::ssize(cast.arrSpriteFTUEBotFaces)) {
        // Battles count from 1, so battle 1 takes the face at index 0.
        return cast.arrSpriteFTUEBotFaces.at(static_cast<std::size_t>(battle - 1));
    }
    const int count = static_cast<int>(cast.arrSpriteBotFaces.size());
    return cast.arrSpriteBotFaces.at(static_cast<std::size_t>(Random::Int(0, count)));
}

Sprite OndrixUtils::GetBotFace(const std::string& id) {
    const BotCast& cast = ProcessState<BotCast>();
    // The ordinary faces are searched first and win if an id is in both lists.
    for (const auto* faces : {&cast.arrSpriteBotFaces, &cast.arrSpriteFTUEBotFaces}) {
        const auto found = std::ranges::find(*faces, id, &BotFace::id);
        if (found != faces->end()) return found->sprite;
    }
    // This needs at least one ordinary face; at() throws on an empty list.
    return cast.arrSpriteBotFaces.at(0).sprite;
}

std::string OndrixUtils::GetBotFlag(const std::string& id) {
    return ProcessState<BotCast>().botFlagConf.GetBotFlag(id);
}

}  // namespace torvik
