/*
 * Moves the player to a new big milestone: the key is set first, then announced, so listeners can
 * read the new one.
 */
#include "online/client/ArenaUpdate.h"

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/GameRuntimeData.h"
#include "core/Logger.h"
#include "online/client/NakamaClient.h"

namespace torvik::GameRuntimeData {

void UpdateBigMilestone(const std::string& bigMsKey) {
    Logger::PrintInfoLog("GameRuntimeData :: UpdateBigMilestone :: Setting to -> " + bigMsKey);
    SetCurrBigMSkey(bigMsKey);
    EventsModel::ON_BIG_MS_CHANGE.Raise(bigMsKey);
    // Without a client the milestone still changes, but no progress update is requested.
    if (const auto client = DI::di().nakamaClient) client->RequestProgressUpdate();
}

}  // namespace torvik::GameRuntimeData
