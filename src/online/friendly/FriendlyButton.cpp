/*
 * Puts a click through three checks in order, and opens the friendly popup only if it passes them
 * all: enough matches played, a shared server, a network. The first check that fails ends the
 * click, so a player is told of one obstacle at a time.
 */
#include "online/friendly/FriendlyButton.h"

#include <any>

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/ExtraUtils.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/popups/PopupModels.h"
#include "core/popups/PopupType.h"
#include "core/saving/ProgressSaver.h"
#include "engine/input/Button.h"
#include "online/Sorry.h"

namespace torvik {

void FriendlyButton::OnStarted() {
    GetNode().Get<Button>()->onClick.Resubscribe(this, &FriendlyButton::onClick);
}

void FriendlyButton::onClick() {
    // With freeMatchesEnd at 2, a count of 1 gets the message and a count of 2 goes on.
    if (DI::di().progressSaver->MatchCount() < FeatureSwitches().freeMatchesEnd) {
        return ShowMessage("Friendly Match", "Complete first 2 battles to play with a friend !!");
    }
    // An invitation to the game's own backend could never be taken up.
    if (!FeatureSwitches().sharedServer) {
        return EventsModel::ShowPopup.Raise(
            PopupType::SERVER_NEEDED, PopupModels::MessagePopupOneButtonModel{
                                          "Play a Friend",
                                          "A friend can join you only on a shared server. One of you runs:",
                                          {},
                                          "OK"});
    }
    // Offline, the watchdog says why.
    if (!ExtraUtils::IsNetworkConnected()) return;
    EventsModel::ShowPopup.Raise(PopupType::FRIENDLY_POPUP, {});
}

}  // namespace torvik
