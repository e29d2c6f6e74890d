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

void FriendlyButton::OnStarted() {
    GetNode().Get<Button>()->onClick.Resubscribe(this, &FriendlyButton::onClick);
}

void FriendlyButton::onClick() {
    if (DI::di().progressSaver->MatchCount() < FeatureSwitches().freeMatchesEnd) {
        return ShowMessage("Friendly Match", "Complete first 2 battles to play with a friend !!");
    }
    EventsModel::ShowPopup.Raise(PopupType::FRIENDLY_POPUP, {});
}

}  // namespace torvik
