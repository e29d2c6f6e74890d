/*
 * A tap plays the click sound and selects the tab, and SetSelected then applies size, text style
 * and sprite together. OnStarted sets only the name and the listener, so the selected or
 * unselected look first comes with a SetSelected call.
 */
#include "lobby/menu/MainMenuTabManager.h"

#include "core/sound/Sounds.h"

namespace torvik::Ondrix {

void MainMenuTabManager::OnStarted() {
    view_.goTabText->SetText(view_.strTabName);
    view_.btTabButton->onClick.Subscribe(this, &MainMenuTabManager::OnTabTapped);
}

void MainMenuTabManager::OnTabTapped() {
    if (!view_.boolIsEnabled) return;
    OndrixUtils::PlayDefaultButtonClickSound();
    SetSelected(true);
}

void MainMenuTabManager::SetSelected(bool selected) {
    // A disabled tab ignores deselection too, so it keeps the look and state it has.
    if (!view_.boolIsEnabled) return;
    boolIsTabSelected_ = selected;
    GetNode().Grow(selected ? 1.5F : 1);
    view_.goTabText->SetStyle(view_.goTabText->Style().Sized(selected ? 46 : 28));
    view_.btTabButton->Face()->SetSprite(selected ? view_.sprHighlightedImage : view_.sprDownlightedImage);
    view_.btTabButton->GetNode().Grow(selected ? 9 : 4);
}

}  // namespace torvik::Ondrix
