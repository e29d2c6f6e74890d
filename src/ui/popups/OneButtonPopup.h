// A panel with a main button and a close button that its own screen shows, without the popup router. Either
// button can report its click to analytics.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace torvik {

class OneButtonPopup final : public Component {
public:
    struct Settings {
        bool sendClickEvent = false;
        bool sendCloseEvent = false;
        bool closeOnInteraction = true;
        std::string uiClickEventName;
        std::string currentScreenName;
        std::string closeEventName;
    };

    explicit OneButtonPopup(Settings settings) : settings_(std::move(settings)) {}

    // The scene's builder binds these two to the panel's buttons.
    void OnButtonClick();
    void OnCloseButtonClick();
    void ClosePopup() { GetNode().SetActive(false); }

    Event<> onButtonClick;

private:
    void SendClickEvent(const std::string& eventName) const;

    Settings settings_;
};

}  // namespace torvik
