// What one frame looks like, as values: all that a renderer needs, and comparable with the frame before.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/draw/Sprite.h"

namespace torvik {

enum class FontWeight { Medium, ExtraBold };

// Text on one line in one style; it may mix scripts and emoji. Its item is as wide as TextMeasurer says, and
// capitals are centred in the item's height. Outline and shadow may reach outside the item.
struct TextRun {
    std::string text;
    // The em, in canvas units.
    float size = 0;
    FontWeight weight = FontWeight::ExtraBold;
    Color color;
    // A rounded stroke reaching this far around the letters, and as much lower again as `shadow` says.
    float outline = 0;
    float shadow = 0;
    Color outlineColor = kClear;

    bool operator==(const TextRun&) const = default;
};

// A filled outline that does not cross itself, white but for its item's tint. It need not be convex.
struct Polygon {
    std::vector<Vec2> points;
    bool operator==(const Polygon&) const = default;
};

// An item's own space runs from (0, 0) at its top left to `size`, in canvas units with y down.
struct DrawItem {
    std::variant<Sprite, TextRun, Polygon> shape;
    Vec2 size;
    Affine toPixels;
    // Multiplies the shape's colours and alpha.
    Color tint;
    // In pixels from the top left.
    Rect clip;

    bool operator==(const DrawItem&) const = default;
};

struct DrawList {
    Vec2 pixelSize;
    // The scale of `toPixels` for a node that is not scaled itself.
    float pixelsPerUnit = 1;
    // Back to front.
    std::vector<DrawItem> items;

    bool operator==(const DrawList&) const = default;
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // The advance of the text in ems, the same at every size.
    virtual float Width(std::string_view text, FontWeight weight) = 0;
};

}  // namespace torvik
