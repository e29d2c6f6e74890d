// The pointer and the keyboard. The window or the driver posts events; the next frame delivers every one of
// them in order, so a press, a move and a release within one frame are all seen.
#pragma once

#include <string>
#include <variant>

#include "engine/base/Geometry.h"

namespace torvik {

enum class Key { Backspace, Enter, Escape };

namespace Input {

// Positions are window pixels from the top left, and may lie outside the window.
struct PointerDown {
    Vec2 pixel;
};
struct PointerMove {
    Vec2 pixel;
};
struct PointerUp {};
// Positive is away from the user.
struct Wheel {
    float notches = 0;
};
struct Typed {
    std::string text;
};
struct KeyPress {
    Key key;
};
struct Focus {
    bool hasFocus = true;
};

using Event = std::variant<PointerDown, PointerMove, PointerUp, Wheel, Typed, KeyPress, Focus>;

void Post(Event event);

// In the world.
Vec2 PointerPosition();
bool IsPointerHeld();
// During the frame that saw it, and never while a text input has the keyboard. Letters match in either case.
bool WasPointerPressed();
bool WasTyped(char letter);
bool HasFocus();

}  // namespace Input
}  // namespace torvik
