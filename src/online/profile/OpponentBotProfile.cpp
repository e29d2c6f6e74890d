/*
 * Derives the opponent's rating from its trophies and hands out the current profile by value, so
 * changing a returned copy leaves the shared one alone.
 */
#include "online/profile/OpponentBotProfile.h"

#include <fmt/format.h>

#include "economy/wallet/EloManager.h"
#include "engine/base/ProcessState.h"

namespace torvik {

int OpponentBotProfile::elo() const {
    return EloManager::GetElo(trophyCount);
}

OppDetails OpponentBotProfile::Details() const {
    return {.username = name, .dp = name, .elo = elo(), .trophy = trophyCount};
}

std::string OpponentBotProfile::ToString() const {
    // A picture that is not an emoji has no text to print, so the name is logged in its place.
    const auto* face = std::get_if<Emoji>(&dp);
    return fmt::format("[Name={}, dp={}, Elo={}, Trophy={}, Flag={}]", name, face ? face->text : name, elo(),
                       trophyCount, flag);
}

namespace OndrixUtils {

OpponentBotProfile GetCurrentBotProfile() {
    return ProcessState<OpponentBotProfile>();
}

int GetCurrentBotElo() {
    return GetCurrentBotProfile().elo();
}

}  // namespace OndrixUtils
}  // namespace torvik
