#include "platform/desktop/raster/Bitmap.h"

#include <array>

namespace torvik::desktop {
namespace {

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
    const float spread = std::max(step, 1.0F);
    const float centre = (static_cast<float>(index) + 0.5F) * step - 0.5F;
    Taps taps{.first = std::max(0, static_cast<int>(std::ceil(centre - 2 * spread)))};
    const int last = std::min(from - 1, static_cast<int>(centre + 2 * spread));
    float total = 0;
    for (int i = taps.first; i <= last; ++i) {
        total += taps.weights.emplace_back(CatmullRom((static_cast<float>(i) - centre) / spread));
    }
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
    return PackPixel(sum[2], sum[1], sum[0], sum[3]);
}

// Rows become columns, so doing it twice resizes both ways.
Bitmap ResizeRowsAndTranspose(const Bitmap& source, int length) {
    Bitmap result(source.Height(), length);
    for (int x = 0; x < length; ++x) {
        const Taps taps = TapsFor(x, source.Width(), length);
        for (int y = 0; y < source.Height(); ++y) result.Row(x)[y] = Filter(source.Row(y), taps);
    }
    return result;
}

}  // namespace

void Bitmap::Paste(const Bitmap& picture, int x, int y) {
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
    return ResizeRowsAndTranspose(ResizeRowsAndTranspose(*this, width), height);
}

}  // namespace torvik::desktop
