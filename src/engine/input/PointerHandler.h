// A component that takes the pointer within its node's rectangle, unless another handler or a node that
// blocks the pointer lies over it. A press is always preceded by an enter, and the drags and the release go
// to the handler that was pressed, wherever the pointer is by then.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {

struct Pointer {
    // In the world.
    Vec2 position;
    Vec2 pressPosition;
};

class PointerHandler : public Component {
public:
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}
    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerDrag(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}
    // After a release over the handler that was pressed.
    virtual void OnPointerClick(const Pointer&) {}

    // Asked of the pressed handler and then of those above it, once the pointer has travelled further than a
    // tap slips. One that says yes gets the press from there on; the former gets its release and no click.
    virtual bool TakesDrag(Vec2 /*travelled*/) const { return false; }
    // One that says no is passed over, as if it were not there.
    virtual bool TakesPointer() const { return true; }
    // Goes upwards until one returns true.
    virtual bool OnWheel(float /*notches*/) { return false; }
};

}  // namespace torvik
