// Points, rectangles and transforms. Scene code measures in canvas units with y pointing up.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace torvik {

struct Vec2 {
    float x = 0;
    float y = 0;

    float Length() const { return std::sqrt(x * x + y * y); }
    // Exact comparison without a tolerance, so results that differ by rounding are unequal.
    bool operator==(const Vec2&) const = default;
    constexpr Vec2& operator+=(Vec2 other) { return *this = {x + other.x, y + other.y}; }
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vec2 operator-(Vec2 a) {
    return {-a.x, -a.y};
}
// Multiplies component by component, as for a scale; this is not a dot product.
constexpr Vec2 operator*(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vec2 operator*(Vec2 a, float factor) {
    return {a.x * factor, a.y * factor};
}
constexpr Vec2 operator/(Vec2 a, float divisor) {
    return {a.x / divisor, a.y / divisor};
}

// Not clamped, so that eases may overshoot; exact at both ends.
constexpr float Lerp(float from, float to, float t) {
    // The form from + (to - from) * t could miss `to` by a rounding error at t = 1; here `from` is
    // multiplied by 0 and drops out.
    return from * (1 - t) + to * t;
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}
constexpr float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

// The unit vector `degrees` anticlockwise from the right.
inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

struct Rect {
    Vec2 min;
    Vec2 max;

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // All four edges count as inside, so two rectangles that share an edge both contain its
    // points, and one of no size still contains its own corner.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    // A negative margin shrinks, and may turn the rectangle inside out: a height of 4 grown by -3
    // puts max.y 2 below min.y, which IsEmpty reports.
    constexpr Rect Grown(float margin) const {
        return {min - Vec2{margin, margin}, max + Vec2{margin, margin}};
    }
    // Rectangles that do not meet give an inverted result, not a zero one: x from 0 to 2 with x
    // from 5 to 7 gives min 5 and max 2. Test it with IsEmpty before using its size.
    constexpr Rect Intersection(Rect other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    constexpr Rect Including(Vec2 p) const {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }
    bool operator==(const Rect&) const = default;
};

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Axes(float sides, float topAndBottom) {
        return {sides, topAndBottom, sides, topAndBottom};
    }
    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Insets&) const = default;
};

// Maps p to xAxis * p.x + yAxis * p.y + origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine Of(Vec2 position, float degrees, Vec2 scale) {
        // An unturned transform skips the trigonometry.
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
        // The y axis is the turned x axis a further quarter turn anticlockwise. With 90 degrees
        // and scale {2, 3}, xAxis is about {0, 2} and yAxis about {-3, 0}.
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }

    constexpr Vec2 Apply(Vec2 p) const { return ApplyToVector(p) + origin; }
    constexpr Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    // Negative when the transform mirrors, as a flip of y does, and zero when it has collapsed.
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    // The identity for a transform that has collapsed to a line or a point.
    constexpr Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {};
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
        // Needs the inverse axes to be set already. For a scale of 2 with origin {6, 0} the axes
        // become halves and the origin {-3, 0}, which takes {6, 0} back to zero.
        inverse.origin = -inverse.ApplyToVector(origin);
        return inverse;
    }

    constexpr Rect Bounds(Rect rect) const {
        // Starts from a corner, since an empty Rect would draw (0, 0) into the result. All four
        // corners are needed because a turn can make any of them the outermost; the result is
        // ordered even when the transform mirrors.
        const Vec2 first = Apply(rect.min);
        return Rect{first, first}
            .Including(Apply(rect.max))
            .Including(Apply({rect.min.x, rect.max.y}))
            .Including(Apply({rect.max.x, rect.min.y}));
    }

    bool operator==(const Affine&) const = default;
};

// Applies `inner` first.
constexpr Affine operator*(const Affine& outer, const Affine& inner) {
    // The axes are directions, so the outer origin must not be added to them; the inner origin is
    // a point and takes the whole outer transform.
    return {outer.ApplyToVector(inner.xAxis), outer.ApplyToVector(inner.yAxis), outer.Apply(inner.origin)};
}

}  // namespace torvik
