/*
 * Moves the lobby from one tab to another: the old tab and panel go off, the new ones come on, and
 * an event shows or hides the HUD. While the player's profile is open, taps are ignored through a
 * flag that BlockNav sets and UnBlockNav clears after a delay.
 */
#include "lobby/menu/LobbyNavigator.h"

#include "core/EventsModel.h"

namespace torvik::UIUtils::Navigation::Lobby {

void LobbyNavButton::ShowSelected(bool selected) {
    view_.activeStateObject->SetActive(selected);
    view_.disabledStateObject->SetActive(!selected);
}

void LobbyNavigator::OnStarted() {
    BakeDict();
    SetDefaultState();
    EventsModel::SELF_PROFILE_DEACTIVATED.Subscribe(this, &LobbyNavigator::UnBlockNav);
    EventsModel::SELF_PROFILE_ACTIVATED.Subscribe(this, &LobbyNavigator::BlockNav);
}

void LobbyNavigator::BakeDict() {
    for (const auto& tab : navButtons_) tab->ListenClick({this, &LobbyNavigator::OnButtonClick});
}

// One linked panel has to be active by now, since the first switch in OnButtonClick starts from
// currentButton_.
void LobbyNavigator::SetDefaultState() {
    for (const auto& tab : navButtons_) {
        tab->Deactivate();
        if (!tab->LinkedPanel().IsActive()) continue;
        tab->Activate();
        currentButton_ = tab;
    }
}

void LobbyNavigator::OnButtonClick(LobbyNavButton& tab) {
    if (isNavigationBarButtonBlocked_) return;
    if (tab.IsBlocked()) return EventsModel::SHOW_BOTTOM_TOASTER.Raise("Coming Soon!");
    // A tap on the open tab ends here, or its panel would be hidden and shown again for nothing.
    if (currentButton_.Get() == &tab) return;

    currentButton_->Deactivate();
    tab.Activate();
    currentButton_->LinkedPanel().SetActive(false);
    tab.LinkedPanel().SetActive(true);
    currentButton_ = tab;
    EnableDisableHUD(tab.isHudHidden());
}

Task<> LobbyNavigator::WaitAndUnblock() {
    co_await Seconds(1);
    isNavigationBarButtonBlocked_ = false;
}

void LobbyNavigator::EnableDisableHUD(bool isHudHidden) {
    (isHudHidden ? EventsModel::HIDE_HUD : EventsModel::SHOW_HUD).Raise();
}

}  // namespace torvik::UIUtils::Navigation::Lobby
