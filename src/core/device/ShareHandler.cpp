/*
 * Passes on the two outcomes of sharing: completion raises an event for listeners, while dismissal
 * raises none and only clears the friendly match's id.
 */
#include "core/device/ShareHandler.h"

#include "core/EventsModel.h"
#include "core/GameRuntimeData.h"
#include "support/Log.h"

namespace torvik::ShareHandler {

void OnShareCompleted(const std::string& message) {
    Log::Info("Share completed: " + message);
    EventsModel::ON_SHARING_COMPLETE.Raise();
}

void OnShareDismissed(const std::string& message) {
    Log::Info("Share dismissed: " + message);
    GameRuntimeData::ResetFriendlyMatchId();
}

}  // namespace torvik::ShareHandler
