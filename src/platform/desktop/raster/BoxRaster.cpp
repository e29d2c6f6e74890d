/*
 * Computes a box pixel by pixel from signed distances to rounded rectangles. The NarrowBox
 * constructor first turns the lengths into pixels and picks the smallest width that still shows
 * both ends. Rasterize then gives the finished NarrowBox to a BoxShader, which layers face, gloss,
 * border and lip for one pixel at a time. The order in the constructor matters: the radius depends
 * on the lip, the gloss inset on the radius, and the width on radius, border and inset.
 */
#include "platform/desktop/raster/BoxRaster.h"

namespace torvik::desktop {
namespace {

constexpr float kGlossInsetShare = 0.075F;
constexpr float kLargestGlossInset = 14;
constexpr float kGlossDepthShare = 0.44F;
constexpr float kGlossRadiusShare = 0.75F;

// Negative inside.
float DistanceTo(Rect rect, float radius, Vec2 point) {
    const Vec2 half = rect.Size() / 2;
    radius = std::min({radius, half.x, half.y});
    // Measured from the centre of the corner's arc. With a 20 by 10 box, radius 4 and the point
    // (20, 5), x is 4 and y is -1, so the result is 4 - 4 = 0: exactly on the edge.
    const float x = std::abs(point.x - rect.Center().x) - half.x + radius;
    const float y = std::abs(point.y - rect.Center().y) - half.y + radius;
    return (x > 0 && y > 0 ? Vec2{x, y}.Length() : std::max(x, y)) - radius;
}

std::uint32_t Coverage(float distance) {
    // The edge is blurred over one pixel: -0.5 and below gives 255, 0.25 gives 64, 0.5 and above
    // gives 0.
    return RoundNonNegative(Clamp01(0.5F - distance) * 255);
}

// A gradient to or from a clear colour keeps its hue, instead of passing through the clear one's black.
Pixel Shade(Color top, Color bottom, float t) {
    const float above = top.a * (1 - t);
    const float below = bottom.a * t;
    return PackPixel(top.r * above + bottom.r * below, top.g * above + bottom.g * below,
                     top.b * above + bottom.b * below, above + below);
}

// Nothing stays thinner than a pixel, and whole pixels keep it crisp.
float Thickness(float length, float scale) {
    return length > 0 ? std::max(1.0F, std::round(length * scale)) : 0;
}

// The face is the whole box without the lip at its bottom. Members are initialised in the order of
// their declaration, and face_ and sheen_ read the ones before them.
class BoxShader {
public:
    explicit BoxShader(const NarrowBox& box)
        : style_(box.style),
          whole_{{}, {static_cast<float>(box.width), static_cast<float>(box.height)}},
          face_{{}, whole_.max - Vec2{0, style_.lip}},
          sheen_{{box.glossInset, box.glossInset * 0.8F},
                 {face_.max.x - box.glossInset, face_.max.y * kGlossDepthShare}},
          border_(ToPixel(style_.borderColor)),
          lip_(ToPixel(style_.lipColor)),
          gloss_(ToPixel(kWhite.WithAlpha(style_.gloss))) {}

    Pixel FaceAt(float y) const { return Shade(style_.top, style_.bottom, Clamp01(y / face_.max.y)); }

    Pixel At(Vec2 point, Pixel pixel) const {
        const float distance = DistanceTo(face_, style_.radius, point);
        if (gloss_ != 0) {
            const float toSheen = DistanceTo(sheen_, style_.radius * kGlossRadiusShare, point);
            pixel = Over(Faded(gloss_, Coverage(toSheen)), pixel);
        }
        // The border lies inside the face's edge. With a border of 2, a distance of -1 gives full
        // border and -3 gives none. Its outer side needs no limit here, because the face's
        // coverage trims it below.
        if (style_.border > 0) pixel = Over(Faded(border_, 255 - Coverage(distance + style_.border)), pixel);
        const std::uint32_t face = Coverage(distance);
        if (face == 255) return pixel;
        // These are unsigned, so without the maximum a rounding difference could make whole - face
        // wrap around.
        const std::uint32_t whole = std::max(face, Coverage(DistanceTo(whole_, style_.radius, point)));
        return Faded(pixel, face) + Faded(lip_, whole - face);
    }

private:
    Box style_;
    Rect whole_;
    Rect face_;
    Rect sheen_;
    Pixel border_;
    Pixel lip_;
    Pixel gloss_;
};

}  // namespace

NarrowBox::NarrowBox(const Box& box, float scale, int fullWidth, int fullHeight)
    : style(box), height(fullHeight) {
    // Leaves the face at least one pixel of a box that has any height.
    style.lip = std::min(Thickness(box.lip, scale), static_cast<float>(height - 1));
    style.border = Thickness(box.border, scale);
    const float shorterSide = std::min(static_cast<float>(fullWidth), static_cast<float>(height) - style.lip);
    style.radius = std::clamp(box.radius * scale, 0.0F, shorterSide / 2);
    if (box.gloss > 0) {
        // The rounder the corner, the further in the sheen must start to stay inside it.
        glossInset = std::max(std::min(shorterSide * kGlossInsetShare, kLargestGlossInset * scale),
                              style.radius * 0.28F);
    }
    const float end = std::max(style.radius, style.border) + glossInset;
    // Radius 8, border 2 and inset 2.24 end at 10.24, which rounds up to 11 and gives 23 columns:
    // two ends of 11 and the one between them.
    width = std::min(fullWidth, 2 * static_cast<int>(std::ceil(end)) + 1);
}

Raster NarrowBox::Rasterize() const {
    const BoxShader shader(*this);
    Bitmap bitmap(width + 2, height + 2);
    for (int y = 0; y < height; ++y) {
        const float middle = static_cast<float>(y) + 0.5F;
        const Pixel face = shader.FaceAt(middle);
        // The bitmap has a clear pixel on every side, so the box starts at (1, 1), which is also
        // the origin returned.
        Pixel* row = bitmap.Row(y + 1) + 1;
        // The right half mirrors the left. For a width of 5, x runs from 0 to 2 and the middle
        // column is written twice with the same value.
        for (int x = 0; x <= (width - 1) / 2; ++x) {
            row[x] = row[width - 1 - x] = shader.At({static_cast<float>(x) + 0.5F, middle}, face);
        }
    }
    return {std::move(bitmap), {1, 1}};
}

}  // namespace torvik::desktop
