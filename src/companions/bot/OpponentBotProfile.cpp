/*
 * Rolls a bot opponent's identity and keeps it in one process-wide profile. CreateNewBot
 * overwrites that profile as a whole; the getters hand out copies, so a copy already taken does
 * not follow the next roll.
 */
#include "companions/bot/OpponentBotProfile.h"

#include <fmt/format.h>

#include "core/DI.h"
#include "core/Logger.h"
#include "economy/wallet/EloManager.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "lobby/progression/ProgressionSystem.h"
#include "online/profile/BotListManager.h"

namespace torvik {

// Worked out from the trophies on each call, so the rating cannot drift from trophyCount.
int OpponentBotProfile::elo() const {
    return EloManager::GetElo(trophyCount);
}

std::string OpponentBotProfile::ToString() const {
    // When dp holds something other than an Emoji there is no text to print, and the name is
    // repeated in its place.
    const auto* face = std::get_if<Emoji>(&dp);
    return fmt::format("[Name={}, dp={}, Elo={}, Trophy={}, Flag={}]", name, face ? face->text : name, elo(),
                       trophyCount, flag);
}

namespace OndrixUtils {

void CreateNewBot() {
    const BotFace& face = GetNewBotFace();
    // The last arena's range is empty, which gives its own requirement.
    const auto [low, high] = DI::di().progressionSystem->arenaTrophyRange();
    auto& profile = ProcessState<OpponentBotProfile>();
    profile = {face.id, face.sprite, Random::Int(low, high), GetBotFlag(face.id)};
    Logger::PrintInfoLog(
        fmt::format("CreateNewBot :: flag = {} :: profile = {}", profile.flag, profile.ToString()));
}

OpponentBotProfile GetCurrentBotProfile() {
    return ProcessState<OpponentBotProfile>();
}

int GetCurrentBotElo() {
    return GetCurrentBotProfile().elo();
}

}  // namespace OndrixUtils
}  // namespace torvik
