// A picture as a plain value. None has pixels of its own: each is drawn sharp at whatever size it is shown.
#pragma once

#include <string>
#include <variant>

#include "engine/base/Color.h"

namespace torvik {

// A rounded rectangle that fills its node. Lengths are canvas units.
struct Box {
    // The face, shaded from top to bottom.
    Color top;
    Color bottom = top;
    // At most half the shorter side, so kRound makes a pill or a circle.
    float radius = 0;
    // A line just inside the face's edge.
    float border = 0;
    Color borderColor = kClear;
    // The face is this much shorter than the box, and the same shape shows beneath it: a button's thickness.
    float lip = 0;
    Color lipColor = kClear;
    // The alpha of a white, rounded sheen inset over the upper part of the face.
    float gloss = 0;

    static constexpr float kRound = 1e4F;
    bool operator==(const Box&) const = default;
};

// The other kinds keep their proportions, centred in their node.

// assets/art/<name>.svg
struct Drawing {
    std::string name;
    bool operator==(const Drawing&) const = default;
};

// One colour emoji, flags included, as UTF-8.
struct Emoji {
    std::string text;
    bool operator==(const Emoji&) const = default;
};

// One character of the symbol font, such as a chess piece, filled and outlined. Its holes show the outline's
// colour, and the chess pieces keep their sizes relative to one another.
struct Glyph {
    std::string text;
    Color fill;
    Color outline = kClear;
    bool operator==(const Glyph&) const = default;
};

// The first alternative is no picture.
using Sprite = std::variant<std::monostate, Box, Drawing, Emoji, Glyph>;

}  // namespace torvik
