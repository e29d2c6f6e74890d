// Something to tap. Its node's name is the stable name by which the driver finds it.
#pragma once

#include "engine/draw/Image.h"
#include "engine/input/PointerHandler.h"

namespace torvik {

class Button : public PointerHandler {
public:
    explicit Button(Ref<Image> face = {}) : face_(std::move(face)) {}

    // The picture behind its label, if it has one.
    const Ref<Image>& Face() const { return face_; }

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return pressed_; }

    // A tap raises both, in this order. The first is for the scene's builder, and so survives the owner of
    // the button clearing the second.
    Event<> onClickInScene;
    Event<> onClick;
    // When it is pressed, released, or made interactable or not.
    Event<> onLookChanged;

    void OnPointerDown(const Pointer&) override { SetPressed(interactable_); }
    void OnPointerExit(const Pointer&) override { SetPressed(false); }
    void OnPointerUp(const Pointer&) override { SetPressed(false); }
    void OnPointerClick(const Pointer&) override;

protected:
    virtual void OnClicked() {}
    void OnDisabled() override { SetPressed(false); }

private:
    void SetPressed(bool pressed);

    Ref<Image> face_;
    bool interactable_ = true;
    bool pressed_ = false;
};

// A button that holds a yes or no, and flips it when tapped.
class Toggle final : public Button {
public:
    explicit Toggle(bool isOn = false) : isOn_(isOn) {}

    bool IsOn() const { return isOn_; }
    // Raises onValueChanged, as a tap does, if the value changes.
    void SetOn(bool isOn);

    Event<bool> onValueChanged;

private:
    void OnClicked() override { SetOn(!isOn_); }

    bool isOn_;
};

}  // namespace torvik
