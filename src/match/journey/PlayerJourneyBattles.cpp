// The journey's side of the battles that the game server puts together.
#include "match/journey/BattleNodes.h"
#include "match/journey/JourneyProgress.h"
#include "match/journey/PlayerJourneyManager.h"

namespace torvik {

bool PlayerJourneyManager::IsPlayable(const BattleConfig& config) const {
    return torvik::IsPlayable(config);
}

void PlayerJourneyManager::FillJourneyNodesForNakamaGames(const BattleConfig& config) {
    torvik::FillJourneyNodesForNakamaGames(config);
}

void PlayerJourneyManager::GoToLobby() {
    OndrixUtils::GoToLobby();
}

}  // namespace torvik
