// What one scene leaves for the next. None of it is saved.
#pragma once

#include <string>

namespace torvik {

struct MatchResultData;

namespace GameRuntimeData {

const MatchResultData& LastResult();
void UpdateResult(const MatchResultData& result);

// The current arena: "BM_" and its index.
std::string currBigMSkey();
int CurrentArenaIndex();
// Announces the arena and tells the game server, even when it has not changed.
void UpdateBigMilestone(const std::string& bigMsKey);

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
