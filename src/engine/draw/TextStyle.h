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

    constexpr TextStyle Sized(float newSize) const { return With(&TextStyle::size, newSize); }
    constexpr TextStyle Colored(Color newColor) const { return With(&TextStyle::color, newColor); }
    constexpr TextStyle Aligned(Align newAlign) const { return With(&TextStyle::align, newAlign); }
    constexpr TextStyle Wrapped() const { return With(&TextStyle::wraps, true); }

private:
    template <class T>
    constexpr TextStyle With(T TextStyle::* member, T value) const {
        TextStyle style = *this;
        style.*member = value;
        return style;
    }
};

}  // namespace torvik
