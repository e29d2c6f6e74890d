// An on/off control made of two buttons, of which one is visible. It starts on.
#pragma once

#include "engine/input/Button.h"

namespace torvik {

class ToggleButtonBase : public Component {
public:
    struct View {
        Ref<Button> onState;
        Ref<Button> offState;
    };

    explicit ToggleButtonBase(View view) : view_(std::move(view)) {}

    bool isOn() const { return isOn_; }
    bool isOff() const { return !isOn_; }

    void ToggleState();
    // Without the click sound.
    void SetOn();
    void SetOff();

    Action onCallback;
    Action offCallback;

protected:
    void OnStarted() override;

private:
    void Apply(bool isOn);

    View view_;
    bool isOn_ = true;
};

}  // namespace torvik
