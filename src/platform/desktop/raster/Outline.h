// Vector shapes, and their anti-aliased coverage of pixels. FreeType does the stroking and the filling.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/desktop/raster/Bitmap.h"

struct FT_LibraryRec_;
struct FT_Outline_;

namespace torvik::desktop {

// For one thread at a time.
FT_LibraryRec_* FreeType();

// Closed contours of lines and curves.
class Outline {
public:
    Outline() = default;
    explicit Outline(std::span<const Vec2> corners);
    explicit Outline(const FT_Outline_& source);

    Rect Bounds() const;
    Outline Transformed(const Affine& transform) const;
    // The band that a round pen of that radius leaves along the contours.
    Outline Stroked(float radius) const;
    // Each on its own, so that a hole becomes a shape.
    std::vector<Outline> Contours() const;

private:
    friend class Mask;
    class Borrowed;

    std::vector<Vec2> points_;
    std::vector<char> tags_;
    std::vector<short> contourEnds_;
};

// How much of each pixel is covered by any of the outlines added.
class Mask {
public:
    explicit Mask(const Bitmap& like)
        : width_(like.Width()),
          height_(like.Height()),
          coverage_(static_cast<std::size_t>(width_) * height_) {}

    void Add(const Outline& outline);
    void PaintOnto(Bitmap& bitmap, Color color) const;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> coverage_;
};

// A clear raster with room for `bounds`, whose origin falls on a corner of its pixels.
Raster RasterAround(Rect bounds);

}  // namespace torvik::desktop
