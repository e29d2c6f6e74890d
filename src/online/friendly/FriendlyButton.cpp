#include "online/friendly/FriendlyButton.h"

#include <any>

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/saving/ProgressSaver.h"
#include "engine/input/Button.h"
#include "online/Sorry.h"
#include "ui/popups/PopupType.h"

namespace torvik {
namespace {

// An invitation to the game's own backend could never be taken up.
constexpr const char* kFriendsNeedAServer =
    "A friend can join you only on a shared server. One of you starts it:\n"
    "build/torvik-server --listen ADDRESS\n"
    "and both of you play with:\n"
    "scripts/play --server ADDRESS";

}  // namespace

void FriendlyButton::OnStarted() {
    GetNode().Get<Button>()->onClick.Resubscribe(this, &FriendlyButton::onClick);
}

void FriendlyButton::onClick() {
    if (DI::di().progressSaver->MatchCount() < FeatureSwitches().freeMatchesEnd) {
        return ShowMessage("Friendly Match", "Complete first 2 battles to play with a friend !!");
    }
    if (!FeatureSwitches().sharedServer) return ShowMessage("Friendly Match", kFriendsNeedAServer);
    EventsModel::ShowPopup.Raise(PopupType::FRIENDLY_POPUP, {});
}

}  // namespace torvik
