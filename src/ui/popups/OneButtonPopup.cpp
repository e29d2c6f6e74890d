/*
 * The main button reports, tells its listeners and then closes the panel, with the first and last
 * steps up to the settings. The close button always closes, and reports if set to.
 */
#include "ui/popups/OneButtonPopup.h"

#include "core/analytics/EventData.h"

namespace torvik {

void OneButtonPopup::OnButtonClick() {
    if (settings_.sendClickEvent) SendClickEvent(settings_.uiClickEventName);
    onButtonClick.Raise();
    if (settings_.closeOnInteraction) ClosePopup();
}

void OneButtonPopup::OnCloseButtonClick() {
    ClosePopup();
    if (settings_.sendCloseEvent) SendClickEvent(settings_.closeEventName);
}

void OneButtonPopup::SendClickEvent(const std::string& eventName) const {
    AnalyticsEventBuilders::Build_UI_CLICK_Event(eventName, settings_.currentScreenName).Send();
}

}  // namespace torvik
