// Pictures in memory, and the arithmetic of their pixels. A pixel is 0xAARRGGBB with premultiplied alpha.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Color.h"

namespace torvik::desktop {

using Pixel = std::uint32_t;

inline int RoundToInt(float value) {
    return static_cast<int>(std::floor(std::clamp(value, -1e8F, 1e8F) + 0.5F));
}

// Rounds half up. Only for values that are never negative, where truncation after adding a half is exact and,
// unlike std::lround, costs no call for every channel of every pixel.
inline std::uint32_t RoundNonNegative(float value) {
    return static_cast<std::uint32_t>(value + 0.5F);  // NOLINT(bugprone-incorrect-roundings)
}

inline Pixel PackPixel(float red, float green, float blue, float alpha) {
    const auto byte = [](float channel) { return RoundNonNegative(Clamp01(channel) * 255); };
    const Pixel a = byte(alpha);
    return a << 24 | std::min(byte(red), a) << 16 | std::min(byte(green), a) << 8 | std::min(byte(blue), a);
}

inline Pixel ToPixel(Color color) {
    const float alpha = Clamp01(color.a);
    return PackPixel(color.r * alpha, color.g * alpha, color.b * alpha, alpha);
}

// Every channel times `share` / 255, two channels to a multiplication.
constexpr Pixel Faded(Pixel pixel, std::uint32_t share) {
    constexpr Pixel kLanes = 0x00FF00FF;
    const Pixel even = (pixel & kLanes) * share + 0x00800080;
    const Pixel odd = (pixel >> 8 & kLanes) * share + 0x00800080;
    return ((even + (even >> 8 & kLanes)) >> 8 & kLanes) | ((odd + (odd >> 8 & kLanes)) & ~kLanes);
}

constexpr Pixel Over(Pixel above, Pixel below) {
    return above + Faded(below, 255 - (above >> 24));
}

// Whole pixels; `right` and `bottom` are just outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static PixelRect Nearest(Rect rect) {
        return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.max.x),
                RoundToInt(rect.max.y)};
    }

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    PixelRect Intersection(PixelRect other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    bool operator==(const PixelRect&) const = default;
};

class Bitmap {
public:
    Bitmap() = default;
    // Clear all over.
    Bitmap(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    PixelRect Bounds() const { return {0, 0, width_, height_}; }
    std::size_t Bytes() const { return pixels_.size() * sizeof(Pixel); }
    Pixel* Row(int y) { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_; }
    const Pixel* Row(int y) const { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_; }

    // Lays `picture` over this one, with its top left at (x, y).
    void Paste(const Bitmap& picture, int x, int y);
    // With a clear pixel all around.
    Bitmap Framed() const;
    Bitmap Resized(int width, int height) const;

    bool operator==(const Bitmap&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

// A shape made into pixels. Its outermost pixels are clear, so that it keeps soft edges when turned or
// scaled.
struct Raster {
    Bitmap bitmap;
    // Where the shape's own origin lies in the bitmap.
    Vec2 origin;
    // Pixels of the bitmap that are all opaque, so that whatever lies under them need not be drawn.
    PixelRect opaque;
    // The least rectangle holding every pixel that is not clear, beyond which drawing it changes nothing.
    PixelRect inked;
};

// A large rectangle of opaque pixels through the middle of the bitmap, or an empty one.
PixelRect OpaqueCore(const Bitmap& bitmap);
// The least rectangle holding every pixel that is not clear; empty when all are.
PixelRect InkedBounds(const Bitmap& bitmap);

}  // namespace torvik::desktop
