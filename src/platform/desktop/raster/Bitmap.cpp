/*
 * Resizes, overlays and measures bitmaps. Resizing filters along the rows and writes the result
 * turned on its side, so the same pass run twice handles width and then height. The measuring
 * functions look for the rectangle of ink and for an opaque one through the middle, which let
 * drawing skip pixels that would change nothing or be hidden.
 */
#include "platform/desktop/raster/Bitmap.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace torvik::desktop {
namespace {

// Is 1 at distance 0 and 0 at 1 and from 2 on, so a pixel that falls right on a source pixel keeps
// its colour when enlarged. Between 1 and 2 it dips below zero, to -0.0625 at 1.5, which keeps
// edges crisp but can overshoot.
float CatmullRom(float distance) {
    const float x = std::abs(distance);
    if (x < 1) return (1.5F * x - 2.5F) * x * x + 1;
    return x < 2 ? ((-0.5F * x + 2.5F) * x - 4) * x + 2 : 0;
}

// The source pixels that make one resized pixel.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

Taps TapsFor(int index, int from, int to) {
    const float step = static_cast<float>(from) / static_cast<float>(to);
    // When shrinking, the filter widens with the step so that no source pixel is skipped. From 8
    // pixels to 4, the first has its centre at 0.5 and a reach of 4, and so takes source pixels 0
    // to 4.
    const float spread = std::max(step, 1.0F);
    const float centre = (static_cast<float>(index) + 0.5F) * step - 0.5F;
    Taps taps{.first = std::max(0, static_cast<int>(std::ceil(centre - 2 * spread)))};
    const int last = std::min(from - 1, static_cast<int>(centre + 2 * spread));
    float total = 0;
    for (int i = taps.first; i <= last; ++i) {
        total += taps.weights.emplace_back(CatmullRom((static_cast<float>(i) - centre) / spread));
    }
    // Dividing by the total makes up for taps cut off at the border, which would otherwise darken
    // or lighten it. The 255 brings channels to the 0 to 1 that PackPixel takes.
    for (float& weight : taps.weights) weight /= total * 255;
    return taps;
}

Pixel Filter(const Pixel* row, const Taps& taps) {
    std::array<float, 4> sum{};
    const Pixel* pixel = row + taps.first;
    for (const float weight : taps.weights) {
        for (int channel = 0; channel < 4; ++channel) {
            sum[channel] += weight * static_cast<float>(*pixel >> 8 * channel & 0xFF);
        }
        ++pixel;
    }
    // Channel 0 is the lowest byte, blue. PackPixel clamps the overshoot and keeps each colour
    // within alpha, as premultiplied pixels need.
    return PackPixel(sum[2], sum[1], sum[0], sum[3]);
}

// Rows become columns, so doing it twice resizes both ways.
Bitmap ResizeRowsAndTranspose(const Bitmap& source, int length) {
    Bitmap result(source.Height(), length);
    for (int x = 0; x < length; ++x) {
        // The taps depend on the column alone, so they are worked out once and used for all rows.
        const Taps taps = TapsFor(x, source.Width(), length);
        for (int y = 0; y < source.Height(); ++y) result.Row(x)[y] = Filter(source.Row(y), taps);
    }
    return result;
}

bool IsOpaque(Pixel pixel) {
    // Alpha is the top byte, so the colours below it cannot affect the comparison.
    return pixel >= 0xFF000000;
}

// The opaque run of its row through the pixel, with the rows above and below that are opaque all along it.
PixelRect WideThenTall(const Bitmap& bitmap, int x, int y) {
    const Pixel* row = bitmap.Row(y);
    if (!IsOpaque(row[x])) return {};
    int left = x;
    int right = x + 1;
    while (left > 0 && IsOpaque(row[left - 1])) --left;
    while (right < bitmap.Width() && IsOpaque(row[right])) ++right;
    const auto isOpaqueRow = [&](int at) {
        return std::all_of(bitmap.Row(at) + left, bitmap.Row(at) + right, IsOpaque);
    };
    int top = y;
    int bottom = y + 1;
    while (top > 0 && isOpaqueRow(top - 1)) --top;
    while (bottom < bitmap.Height() && isOpaqueRow(bottom)) ++bottom;
    return {left, top, right, bottom};
}

// The same, from the pixel's column.
PixelRect TallThenWide(const Bitmap& bitmap, int x, int y) {
    const auto isOpaqueColumn = [&](int at, int top, int bottom) {
        for (int row = top; row < bottom; ++row) {
            if (!IsOpaque(bitmap.Row(row)[at])) return false;
        }
        return true;
    };
    if (!IsOpaque(bitmap.Row(y)[x])) return {};
    int top = y;
    int bottom = y + 1;
    while (top > 0 && isOpaqueColumn(x, top - 1, top)) --top;
    while (bottom < bitmap.Height() && isOpaqueColumn(x, bottom, bottom + 1)) ++bottom;
    int left = x;
    int right = x + 1;
    while (left > 0 && isOpaqueColumn(left - 1, top, bottom)) --left;
    while (right < bitmap.Width() && isOpaqueColumn(right, top, bottom)) ++right;
    return {left, top, right, bottom};
}

std::int64_t AreaOf(PixelRect rect) {
    return rect.IsEmpty() ? 0 : std::int64_t{rect.Width()} * rect.Height();
}

}  // namespace

PixelRect OpaqueCore(const Bitmap& bitmap) {
    if (bitmap.Width() == 0 || bitmap.Height() == 0) return {};
    const int x = bitmap.Width() / 2;
    const int y = bitmap.Height() / 2;
    const PixelRect wide = WideThenTall(bitmap, x, y);
    const PixelRect tall = TallThenWide(bitmap, x, y);
    // Neither way finds the best in every shape. Where an upright bar 4 wide and 20 tall crosses a
    // flat one 12 wide and 2 tall, going wide first gives 24 pixels and tall first 80. If the
    // middle pixel is not opaque, both are empty.
    return AreaOf(wide) >= AreaOf(tall) ? wide : tall;
}

PixelRect InkedBounds(const Bitmap& bitmap) {
    // Starts inside out, so the first inked row sets all four sides, and a bitmap without ink
    // leaves it empty.
    PixelRect inked{bitmap.Width(), bitmap.Height(), 0, 0};
    for (int y = 0; y < bitmap.Height(); ++y) {
        const Pixel* row = bitmap.Row(y);
        const Pixel* end = row + bitmap.Width();
        const Pixel* first = std::find_if(row, end, [](Pixel pixel) { return pixel != 0; });
        if (first == end) continue;
        // Searching backwards, base() lands one past the last inked pixel, which is just what
        // `right` means: ink in columns 2 and 5 gives 2 and 6.
        const Pixel* last =
            std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first), [](Pixel pixel) {
                return pixel != 0;
            }).base();
        inked = {std::min(inked.left, static_cast<int>(first - row)), std::min(inked.top, y),
                 std::max(inked.right, static_cast<int>(last - row)), y + 1};
    }
    return inked.IsEmpty() ? PixelRect{} : inked;
}

void Bitmap::Paste(const Bitmap& picture, int x, int y) {
    // Cuts off what hangs over the edges. With x at -3, column 0 takes the picture's column 3.
    const PixelRect area = Bounds().Intersection({x, y, x + picture.width_, y + picture.height_});
    for (int row = area.top; row < area.bottom; ++row) {
        for (int column = area.left; column < area.right; ++column) {
            Row(row)[column] = Over(picture.Row(row - y)[column - x], Row(row)[column]);
        }
    }
}

Bitmap Bitmap::Framed() const {
    Bitmap framed(width_ + 2, height_ + 2);
    for (int y = 0; y < height_; ++y) std::copy_n(Row(y), width_, framed.Row(y + 1) + 1);
    return framed;
}

Bitmap Bitmap::Resized(int width, int height) const {
    if (pixels_.empty() || width <= 0 || height <= 0) return {};
    // The first pass gives a bitmap as wide as the old height and as tall as the new width; the
    // second turns it upright again.
    return ResizeRowsAndTranspose(ResizeRowsAndTranspose(*this, width), height);
}

}  // namespace torvik::desktop
