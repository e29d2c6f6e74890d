/*
 * Turns the events queued since the last delivery into calls on pointer handlers and the
 * keyboard's owner. A press picks the handler under the pointer and keeps it in pressed_; moves
 * update the hover and, once the pointer has slipped, offer the drag to the pressed node and its
 * ancestors; Release ends the press and decides whether it was a click. The free functions in
 * Input pass everything on to the one router kept in ProcessState.
 */
#include "engine/input/InputRouter.h"

#include <cctype>

#include "engine/base/Faults.h"
#include "engine/base/ProcessState.h"
#include "engine/input/TextInput.h"
#include "engine/scene/Projection.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Screen.h"

namespace torvik {
namespace {

// How far a tap may slip, in canvas units.
constexpr float kTapSlip = 24;

Ref<PointerHandler> HandlerOn(const Ref<Node>& node) {
    return node ? HandlerOf(node) : nullptr;
}

// The first handler that `accepts`, from the node upwards.
Ref<PointerHandler> FirstUpwards(Ref<Node> node, const auto& accepts) {
    for (; node; node = node->Parent()) {
        auto handler = HandlerOf(node);
        if (handler && accepts(*handler)) return handler;
    }
    return {};
}

}  // namespace

// A handler that is disabled or takes no pointer counts as none, so FirstUpwards climbs past it.
Ref<PointerHandler> HandlerOf(const Node& node) {
    auto handler = node.Get<PointerHandler>();
    return handler && handler->IsActiveAndEnabled() && handler->TakesPointer() ? handler : nullptr;
}

void InputRouter::Deliver() {
    pressedThisFrame_ = false;
    typedThisFrame_.clear();
    // The queue is emptied first, so an event posted by a handler waits for the next delivery.
    for (const Input::Event& event : std::exchange(queue_, {})) {
        Faults::Contain([&] { std::visit([this](const auto& what) { Handle(what); }, event); });
    }
}

Vec2 InputRouter::Position() const {
    // Worked out from the pixel at each call, so it follows a change of the view even while the
    // pointer rests.
    return Screen::WorldToPixels().Inverse().Apply(pixel_);
}

void InputRouter::Handle(const Input::PointerDown& down) {
    // A press that never got its release ends here, without a click.
    Release(false);
    pixel_ = down.pixel;
    pressPosition_ = Position();
    held_ = pressedThisFrame_ = true;
    dragTaken_ = false;
    pressedNode_ = NodeUnderPointer();
    pressed_ = HandlerOn(pressedNode_);
    if (keyboardOwner && pressed_ != keyboardOwner) keyboardOwner = nullptr;

    // A finger enters whatever it lands on, even where it was lifted.
    if (hovered_ == pressed_) hovered_ = nullptr;
    Hover(pressed_);
    Tell(pressed_, &PointerHandler::OnPointerDown);
}

void InputRouter::Handle(const Input::PointerMove& move) {
    pixel_ = move.pixel;
    Hover(HandlerOn(NodeUnderPointer()));
    if (!held_) return;
    if (!dragTaken_ && HasSlipped()) OfferDrag();
    // After OfferDrag this may be another handler, which then gets its first drag within the same
    // move.
    Tell(pressed_, &PointerHandler::OnPointerDrag);
}

void InputRouter::Handle(const Input::PointerUp&) {
    Release(true);
}

void InputRouter::Handle(const Input::Wheel& wheel) {
    // The climb ends at the first handler whose OnWheel returns true.
    FirstUpwards(NodeUnderPointer(), [&](PointerHandler& handler) { return handler.OnWheel(wheel.notches); });
}

void InputRouter::Handle(const Input::Typed& typed) {
    if (keyboardOwner) {
        keyboardOwner->Type(typed.text);
    } else {
        typedThisFrame_ += typed.text;
    }
}

void InputRouter::Handle(const Input::KeyPress& press) {
    if (keyboardOwner) keyboardOwner->Press(press.key);
}

void InputRouter::Handle(const Input::Focus& focus) {
    if (std::exchange(hasFocus_, focus.hasFocus) == focus.hasFocus) return;
    // The release would go to whatever has the focus now.
    if (!hasFocus_) Release(false);
    ProcessState<SceneTree>().ChangeFocus(hasFocus_);
}

Ref<Node> InputRouter::NodeUnderPointer() const {
    return Projection().Hit(pixel_);
}

void InputRouter::Hover(const Ref<PointerHandler>& handler) {
    if (hovered_ == handler) return;
    Tell(std::exchange(hovered_, handler), &PointerHandler::OnPointerExit);
    Tell(handler, &PointerHandler::OnPointerEnter);
}

void InputRouter::OfferDrag() {
    const Vec2 travelled = Position() - pressPosition_;
    // The search starts at the node that was pressed, so an ancestor such as a list can take the
    // drag from a button inside it. The button then gets an up but no click, and the list a down
    // of its own.
    const auto taker =
        FirstUpwards(pressedNode_, [&](PointerHandler& handler) { return handler.TakesDrag(travelled); });
    dragTaken_ = static_cast<bool>(taker);
    if (!taker || taker == pressed_) return;
    Tell(std::exchange(pressed_, taker), &PointerHandler::OnPointerUp);
    Tell(taker, &PointerHandler::OnPointerDown);
}

void InputRouter::Release(bool mayClick) {
    // After a lost focus the press is already over, and the release that may still come does
    // nothing.
    if (!std::exchange(held_, false)) return;
    const auto handler = std::exchange(pressed_, nullptr);
    // A tap that slips off the edge still counts, unless something has come to lie over the place of the
    // press.
    const Vec2 pixel = HasSlipped() ? pixel_ : Screen::WorldToPixels().Apply(pressPosition_);
    // Settled before OnPointerUp runs, as that call may change the scene. A handler disabled since
    // the press no longer matches. If both sides are empty, Tell does nothing.
    const bool clicks = mayClick && !dragTaken_ && HandlerOn(Projection().Hit(pixel)) == handler;
    Tell(handler, &PointerHandler::OnPointerUp);
    if (clicks) Tell(handler, &PointerHandler::OnPointerClick);
}

void InputRouter::Tell(const Ref<PointerHandler>& handler,
                       void (PointerHandler::*callback)(const Pointer&)) const {
    if (handler) Faults::Contain([&] { (*handler.*callback)({Position(), pressPosition_}); });
}

bool InputRouter::HasSlipped() const {
    return (Position() - pressPosition_).Length() > kTapSlip;
}

namespace Input {

void Post(Event event) {
    ProcessState<InputRouter>().Post(std::move(event));
}
Vec2 PointerPosition() {
    return ProcessState<InputRouter>().Position();
}
bool IsPointerHeld() {
    return ProcessState<InputRouter>().IsHeld();
}
bool WasPointerPressed() {
    return ProcessState<InputRouter>().WasPressed();
}
bool HasFocus() {
    return ProcessState<InputRouter>().HasFocus();
}

bool WasTyped(char letter) {
    // tolower is undefined for most negative values, which a plain char can hold.
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    return std::ranges::any_of(ProcessState<InputRouter>().Typed(),
                               [&](char c) { return lower(c) == lower(letter); });
}

}  // namespace Input
}  // namespace torvik
