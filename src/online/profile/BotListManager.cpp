/*
 * Turns the configured bot cast into lists of faces and answers questions about them. When the
 * manager starts, it builds an ordinary and a tutorial list, then copies both into ProcessState
 * together with the flag table. The OndrixUtils functions read that copy and hold no reference to
 * the manager, so they have a cast to work with only once it has started.
 */
#include "online/profile/BotListManager.h"

#include <fmt/format.h>

#include "core/Logger.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/util/GeneralExtensions.h"
#include "engine/base/ProcessState.h"

namespace torvik {

namespace {

struct PublishedBots {
    std::vector<BotFace> arrSpriteBotFaces;
    std::vector<BotFace> arrSpriteFTUEBotFaces;
    BotFlagConfig botFlagConf;
};

std::vector<BotFace> FacesOf(const BotFaceConfig& config) {
    std::vector<BotFace> faces;
    faces.reserve(config.dpOptions.size());
    for (const auto& [id, sprite] : config.dpOptions) faces.push_back({id, sprite});
    return faces;
}

}  // namespace

std::string BotFlagConfig::GetBotFlag(const std::string& id) const {
    std::string pairs = "BotFlagConfig ::";
    for (const auto& [faceId, country] : botFlags) pairs += fmt::format(" {}={}", faceId, country);
    Logger::PrintInfoLog(pairs);

    for (const auto& [faceId, country] : botFlags) {
        if (faceId == id) return country;
    }
    Logger::PrintWarning("BotFlagConfig :: No flag for " + id);
    // A configured default wins. Without one, the first pair's country is used, and the test for
    // an empty table keeps botFlags[0] from being read when there is no pair.
    return GeneralExtensions::ContainsData(defaultFlag) || botFlags.empty() ? defaultFlag
                                                                            : botFlags[0].value2;
}

void Ondrix::BotListManager::OnStarted() {
    CureDataForOndrix();
    // The lists must be made before this copy is taken. Calling CureDataForOndrix later remakes
    // the members but leaves the published copy as it was.
    ProcessState<PublishedBots>() = {arrSpriteBotFaces_, arrSpriteFTUEBotFaces_, cast_.botFlagConfig};
}

void Ondrix::BotListManager::CureDataForOndrix() {
    arrSpriteBotFaces_ = FacesOf(cast_.botFaceConfig);
    arrSpriteFTUEBotFaces_ = FacesOf(cast_.ftueBotFaceConfig);
}

const BotFace& OndrixUtils::GetNewBotFace() {
    const PublishedBots& cast = ProcessState<PublishedBots>();
    const int battle = CurrentBattleNumber();
    // Remote configuration can make the tutorial longer than its cast.
    if (FeatureSwitches().IsFreeMatch(battle) && battle <= std::ssize(cast.arrSpriteFTUEBotFaces)) {
        // Battles count from 1 and the list from 0, so battle 2 takes the face at index 1.
        return cast.arrSpriteFTUEBotFaces.at(static_cast<std::size_t>(battle - 1));
    }
    const int count = static_cast<int>(cast.arrSpriteBotFaces.size());
    return cast.arrSpriteBotFaces.at(static_cast<std::size_t>(Random::Int(0, count)));
}

Sprite OndrixUtils::GetBotFace(const std::string& id) {
    const PublishedBots& cast = ProcessState<PublishedBots>();
    // The ordinary cast is searched first, so its picture wins if an id stands in both lists.
    for (const auto* faces : {&cast.arrSpriteBotFaces, &cast.arrSpriteFTUEBotFaces}) {
        const auto found = std::ranges::find(*faces, id, &BotFace::id);
        if (found != faces->end()) return found->sprite;
    }
    // The fallback needs at least one ordinary face; with none, at() throws.
    return cast.arrSpriteBotFaces.at(0).sprite;
}

bool OndrixUtils::IsBotFace(const std::string& id) {
    const PublishedBots& cast = ProcessState<PublishedBots>();
    const auto holds = [&](const std::vector<BotFace>& faces) {
        return std::ranges::find(faces, id, &BotFace::id) != faces.end();
    };
    return holds(cast.arrSpriteBotFaces) || holds(cast.arrSpriteFTUEBotFaces);
}

std::string OndrixUtils::GetBotFlag(const std::string& id) {
    return ProcessState<PublishedBots>().botFlagConf.GetBotFlag(id);
}

}  // namespace torvik
