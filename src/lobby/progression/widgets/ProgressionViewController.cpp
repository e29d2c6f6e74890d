/*
 * Switches the lobby between the collapsed bar and the ladder. Button clicks and progression
 * updates lead to ExpandView or CollapseView, which turn one view on and the other off and then
 * call SetLobbyType. That records the state from which GetCurrentLobbyScreenName picks its name,
 * and swaps the surrounding items to match.
 */
#include "lobby/progression/widgets/ProgressionViewController.h"

#include "core/DI.h"
#include "core/analytics/EventData.h"
#include "core/sound/Sounds.h"
#include "lobby/ladder/MilestoneController.h"
#include "lobby/progression/ProgressionSystem.h"
#include "lobby/progression/widgets/ProgressCollapsedView.h"

namespace torvik {

void ProgressionViewController::OnCreated() {
    view_.openButton->onClick.Subscribe(this, [this] {
        OndrixUtils::PlayDefaultButtonClickSound();
        ExpandView();
    });
    view_.expandButton->onClick.Subscribe(this, [this] {
        OndrixUtils::PlayDefaultButtonClickSound();
        CollapseView();
    });
    DI::di().progressionSystem->OnUpdateAvailable.Subscribe(this, &ProgressionViewController::Trigger);
}

void ProgressionViewController::Trigger() {
    // An update without a new unlock closes the ladder even if the player had opened it.
    if (DI::di().progressionSystem->NewMSUnlockAvailable()) {
        ExpandView();
    } else {
        CollapseView();
    }
}

bool ProgressionViewController::isBusy() const {
    return view_.collapsedView->isBusy() || view_.expandedView->isBusy() ||
           view_.expandedView->IsActiveAndEnabled();
}

std::string ProgressionViewController::GetCurrentLobbyScreenName() const {
    return currentLobbyType_ == LobbyType::Sub ? "sub_lobby_screen" : "lobby_screen";
}

void ProgressionViewController::ExpandView() {
    view_.expandedView->Activate();
    view_.collapsedView->Deactivate();
    SetLobbyType(LobbyType::Sub);
    AnalyticsEventBuilders::BuildScreenView("sub_lobby_screen", "sub_lobby_screen").Send();
}

void ProgressionViewController::CollapseView() {
    view_.expandedView->Deactivate();
    // Activation also plays a change that still waits to be shown, so the bar catches up once the
    // ladder has closed.
    view_.collapsedView->Activate();
    SetLobbyType(LobbyType::Main);
}

void ProgressionViewController::SetLobbyType(LobbyType type) {
    currentLobbyType_ = type;
    view_.expandButton->GetNode().SetActive(type == LobbyType::Sub);
    SwitchItems(type == LobbyType::Sub);
}

// ShowItem comes here directly, which leaves currentLobbyType_ and the expand button unchanged.
void ProgressionViewController::SwitchItems(bool expanded) {
    for (const Ref<Node>& item : view_.itemsToHide) item->SetActive(!expanded);
    for (const Ref<Node>& item : view_.itemsToShow) item->SetActive(expanded);
}

}  // namespace torvik
