/*
 * Showing a panel switches the shop button off, plays a sound and activates the node, and hiding
 * does the reverse.
 */
#include "ui/layout/UIPanel.h"

#include "core/EventsModel.h"
#include "core/sound/Sounds.h"

namespace torvik {

void UIPanel::Show() {
    EventsModel::HUD_SWITCH_SHOPBUTTON.Raise(false);
    OndrixUtils::PlayPopupOpenSound();
    GetNode().SetActive(true);
}

void UIPanel::Hide() {
    EventsModel::HUD_SWITCH_SHOPBUTTON.Raise(true);
    OndrixUtils::PlayPopupCloseSound();
    GetNode().SetActive(false);
}

}  // namespace torvik
