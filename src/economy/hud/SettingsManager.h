// A settings popup that lives inside a scene, and the buttons that open and close it.
#pragma once

#include "engine/input/Button.h"

namespace torvik::Hud {

class SettingsManager final : public Component {
public:
    explicit SettingsManager(Ref<Node> settingsPopup) : settingsPopup_(std::move(settingsPopup)) {}

private:
    void OnCreated() override;
    void SetActiveSettingsPopup();

    Ref<Node> settingsPopup_;
};

class SettingsButtonManager final : public Component {
public:
    explicit SettingsButtonManager(Ref<Button> settingsButton) : settingsButton_(std::move(settingsButton)) {}

private:
    void OnCreated() override;
    void OnSettingsButtonClicked();

    Ref<Button> settingsButton_;
};

}  // namespace torvik::Hud
