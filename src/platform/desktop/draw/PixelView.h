// Pixels laid out row after row, owned by a bitmap or by the window, that frames are drawn into.
#pragma once

#include "platform/desktop/raster/Bitmap.h"

namespace torvik::desktop {

struct PixelView {
    Pixel* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Pixels from the start of one row to the start of the next, at least `width`.
    std::ptrdiff_t pitch = 0;

    static PixelView Of(Bitmap& bitmap) {
        return {bitmap.Row(0), bitmap.Width(), bitmap.Height(), bitmap.Width()};
    }

    Pixel* Row(int y) const { return pixels + y * pitch; }
    PixelRect Bounds() const { return {0, 0, width, height}; }
    bool operator==(const PixelView&) const = default;
};

}  // namespace torvik::desktop
