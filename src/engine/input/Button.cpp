/*
 * Changes the state of buttons and toggles and tells listeners; setting a value that is already
 * there raises nothing.
 */
#include "engine/input/Button.h"

namespace torvik {

void Button::SetInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) == interactable) return;
    pressed_ = false;
    onLookChanged.Raise();
}

void Button::OnPointerClick(const Pointer&) {
    if (!interactable_) return;
    // Comes first, so a toggle has flipped by the time either click event is heard.
    OnClicked();
    onClickInScene.Raise();
    onClick.Raise();
}

void Button::SetPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed) onLookChanged.Raise();
}

void Toggle::SetOn(bool isOn) {
    if (std::exchange(isOn_, isOn) != isOn) onValueChanged.Raise(isOn);
}

}  // namespace torvik
