// Turns posted input into calls of pointer handlers and of the text input that has the keyboard. Inside the
// engine only; the game uses Input.h.
#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/PointerHandler.h"

namespace torvik {

class TextInput;

// The node's handler, if it takes the pointer now.
Ref<PointerHandler> HandlerOf(const Node& node);

class InputRouter {
public:
    void Post(Input::Event event) { queue_.push_back(std::move(event)); }
    void Deliver();

    Vec2 Position() const;
    bool IsHeld() const { return held_; }
    bool WasPressed() const { return pressedThisFrame_; }
    const std::string& Typed() const { return typedThisFrame_; }
    bool HasFocus() const { return hasFocus_; }

    Ref<TextInput> keyboardOwner;

private:
    void Handle(const Input::PointerDown& down);
    void Handle(const Input::PointerMove& move);
    void Handle(const Input::PointerUp& up);
    void Handle(const Input::Wheel& wheel);
    void Handle(const Input::Typed& typed);
    void Handle(const Input::KeyPress& press);
    void Handle(const Input::Focus& focus);

    Ref<Node> NodeUnderPointer() const;
    void Hover(const Ref<PointerHandler>& handler);
    void OfferDrag();
    void Release(bool mayClick);
    void Tell(const Ref<PointerHandler>& handler, void (PointerHandler::*callback)(const Pointer&)) const;
    bool HasSlipped() const;

    std::vector<Input::Event> queue_;
    Vec2 pixel_{-1, -1};
    Vec2 pressPosition_;
    Ref<PointerHandler> hovered_;
    Ref<Node> pressedNode_;
    Ref<PointerHandler> pressed_;
    std::string typedThisFrame_;
    bool held_ = false;
    bool dragTaken_ = false;
    bool pressedThisFrame_ = false;
    bool hasFocus_ = true;
};

}  // namespace torvik
