// Moving the player to an arena: the game hears of it on the bus, and the game server is told.
#pragma once

#include <string>

namespace torvik::GameRuntimeData {

// Announces the arena and tells the game server, even when it has not changed.
void UpdateBigMilestone(const std::string& bigMsKey);

}  // namespace torvik::GameRuntimeData
