// How a node asks to be sized and placed, and how it arranges its children. Set through Node's own methods.
#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace torvik {

// Points of a rectangle, from (0, 0) at the bottom left to (1, 1) at the top right.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5F, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5F}, kCenter{0.5F, 0.5F}, kRight{1, 0.5F};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5F, 0}, kBottomRight{1, 0};
}  // namespace anchor

// Start is the left or the top. Stretch applies across a row or column, to children without a size of their
// own there (the others are centred); along one it spreads the children apart.
enum class Align { Start, Center, End, Stretch };

// One direction of a node's placement.
struct Extent {
    // Absent: as large as the content, or as the layout or the stretch makes it.
    std::optional<float> size;
    float maxSize = 1e9F;

    // For a floating node: the span of the parent that it stretches over, less the insets, or else the
    // parent's point `from` on which its own point `own` lies.
    bool stretches = false;
    float from = 0.5F;
    float to = 0.5F;
    float own = 0.5F;
    float insetFrom = 0;
    float insetTo = 0;

    bool operator==(const Extent&) const = default;
};

struct Placement {
    Extent x;
    Extent y;
    // A floating node is placed by its anchors; it takes no room and does not size its parent.
    bool floats = false;
    float grow = 0;
    std::optional<Align> alignSelf;
    Vec2 pivot = anchor::kCenter;

    bool operator==(const Placement&) const = default;
};

struct Arrangement {
    enum class Kind { Stack, Row, Column, Grid };

    Kind kind = Kind::Stack;
    Vec2 gap;
    Insets padding;
    Align along = Align::Center;
    Align across = Align::Center;
    int columns = 1;
    Vec2 cell;
    // A grid that fills from the lower right.
    bool reversed = false;
    // While paused, children stay where they are.
    bool paused = false;

    bool operator==(const Arrangement&) const = default;
};

}  // namespace torvik
