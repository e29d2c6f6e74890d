/*
 * Switches between two buttons and runs the callback of the new state. Taps, SetOn, SetOff and the
 * start all end in Apply; only a tap plays the click.
 */
#include "ui/widgets/ToggleButtonBase.h"

#include "core/sound/Sounds.h"
#include "support/Log.h"

namespace torvik {

void ToggleButtonBase::OnStarted() {
    view_.onState->onClick.Subscribe(this, &ToggleButtonBase::ToggleState);
    view_.offState->onClick.Subscribe(this, &ToggleButtonBase::ToggleState);
    Apply(true);
}

void ToggleButtonBase::ToggleState() {
    OndrixUtils::PlayDefaultButtonClickSound();
    Apply(!isOn_);
}

void ToggleButtonBase::SetOn() {
    Log::Info("ToggleButtonBase:: " + GetNode().Name() + " is set to: ON");
    Apply(true);
}

void ToggleButtonBase::SetOff() {
    Log::Info("ToggleButtonBase:: " + GetNode().Name() + " is set to: OFF");
    Apply(false);
}

// Does not check for a change: setting the current state again runs its callback again. isOn_ is
// written first, so a callback that asks sees the new state.
void ToggleButtonBase::Apply(bool isOn) {
    isOn_ = isOn;
    view_.onState->GetNode().SetActive(isOn);
    view_.offState->GetNode().SetActive(!isOn);
    (isOn ? onCallback : offCallback)();
}

}  // namespace torvik
