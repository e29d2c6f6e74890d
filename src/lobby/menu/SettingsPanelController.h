// The settings sheet's two switches. Each writes through to what it switches at once.
#pragma once

#include "ui/widgets/GameToggleButton.h"

namespace torvik {

class SettingsPanelController final : public Component {
public:
    struct View {
        Ref<GameToggleButton> soundToggleButton;
        Ref<GameToggleButton> hapticToggleButton;
    };

    explicit SettingsPanelController(View view) : view_(std::move(view)) {}

    static void OnCloseButton();

private:
    void OnCreated() override;
    void OnStarted() override;
    static void OnSoundToggleValueChanged(bool isOn);
    static void OnHapticToggleValueChanged(bool isOn);

    View view_;
};

}  // namespace torvik
