// What one scene leaves for the next. None of it is saved.
#pragma once

#include <string>

namespace torvik {

// The last battle's result is kept beside its record (economy/wallet/MatchResultData.h), and the arena is
// changed through UpdateBigMilestone (online/client/ArenaUpdate.h), which also tells the game server.
namespace GameRuntimeData {

// The current arena: "BM_" and its index.
std::string currBigMSkey();
int CurrentArenaIndex();
// Quietly; only UpdateBigMilestone should call it.
void SetCurrBigMSkey(const std::string& bigMsKey);

std::string friendlyRoomId();
std::string friendlyMatchDifficulty();
bool forcePVP();
void SetFriendlyMatchId(std::string roomId, std::string difficulty, bool forcePVP);
// `forcePVP` keeps its value.
void ResetFriendlyMatchId();

int lobbyVisitsThisSession();
void RegisterLobbyVisit();

}  // namespace GameRuntimeData
}  // namespace torvik
