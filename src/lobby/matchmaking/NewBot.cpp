/*
 * Draws a random face for the next opponent, picks trophies within the range of the player's arena
 * and looks up a flag by the face's id. The result overwrites the one OpponentBotProfile kept in
 * ProcessState, so each call replaces the previous opponent.
 */
#include "lobby/matchmaking/NewBot.h"

#include <fmt/format.h>

#include "core/DI.h"
#include "core/Logger.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "lobby/progression/ProgressionSystem.h"
#include "online/profile/BotListManager.h"
#include "online/profile/OpponentBotProfile.h"

namespace torvik::OndrixUtils {

void CreateNewBot() {
    const BotFace& face = GetNewBotFace();
    // The last arena's range is empty, which gives its own requirement.
    const auto [low, high] = DI::di().progressionSystem->arenaTrophyRange();
    // Has to stay a reference: with a copy, the assignment below would never reach the shared
    // profile.
    auto& profile = ProcessState<OpponentBotProfile>();
    profile = {face.id, face.sprite, Random::Int(low, high), GetBotFlag(face.id)};
    Logger::PrintInfoLog(
        fmt::format("CreateNewBot :: flag = {} :: profile = {}", profile.flag, profile.ToString()));
}

}  // namespace torvik::OndrixUtils
