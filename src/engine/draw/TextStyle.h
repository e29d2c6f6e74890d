/*
 * Describes how text looks, as a plain value whose methods each return a copy with one field
 * changed, so that calls can be chained and the original stays as it was.
 */
#pragma once

#include "engine/draw/DrawList.h"
#include "engine/scene/Placement.h"

namespace torvik {

struct TextStyle {
    float size = 44;
    Color color;
    FontWeight weight = FontWeight::ExtraBold;
    // Clear for none. Its thickness follows the size.
    Color outline = kClear;
    Align align = Align::Center;
    bool wraps = false;

    // These four copies list the fields by position, so a field added or moved has to be carried
    // through each of them.
    constexpr TextStyle Sized(float newSize) const { return {newSize, color, weight, outline, align, wraps}; }
    constexpr TextStyle Colored(Color newColor) const {
        return {size, newColor, weight, outline, align, wraps};
    }
    constexpr TextStyle Aligned(Align newAlign) const {
        return {size, color, weight, outline, newAlign, wraps};
    }
    constexpr TextStyle Wrapped() const { return {size, color, weight, outline, align, true}; }
};

}  // namespace torvik
