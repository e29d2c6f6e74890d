// One raster put on the screen. A frame is a row of stamps, for the processor or a graphics card to lay down.
#pragma once

#include <cmath>
#include <memory>

#include "platform/desktop/raster/Bitmap.h"

namespace torvik::desktop {

struct Stamp {
    std::shared_ptr<const Raster> raster;
    // The raster's middle column is shown this many more times.
    int stretch = 0;
    // From the stretched raster's pixels to the screen's.
    Affine toScreen;
    Pixel tint = 0xFFFFFFFF;
    // All that it may touch, clipping included.
    PixelRect area;
    // Equal for stamps that look the same.
    std::uint64_t fingerprint = 0;

    int MiddleColumn() const { return raster->bitmap.Width() / 2; }
    // Where a column of the raster, or the edge before it, lies in the stretched raster: those after the
    // middle one move over by the stretch.
    int Stretched(int column) const { return column <= MiddleColumn() ? column : column + stretch; }
    // Its raster's inked pixels, in the stretched raster's.
    PixelRect Inked() const {
        const PixelRect ink = raster->inked;
        return ink.IsEmpty() ? PixelRect{}
                             : PixelRect{Stretched(ink.left), ink.top, Stretched(ink.right), ink.bottom};
    }
    // Each of its pixels falls on exactly one of the screen's.
    bool IsAligned() const {
        return toScreen == Affine{.origin = {std::floor(toScreen.origin.x), std::floor(toScreen.origin.y)}};
    }
    // What it covers with opaque pixels, on the screen.
    PixelRect OpaqueArea() const {
        if (tint >> 24 != 0xFF || !IsAligned()) return {};
        const PixelRect core = raster->opaque;
        if (core.IsEmpty()) return {};
        const int left = static_cast<int>(toScreen.origin.x);
        const int top = static_cast<int>(toScreen.origin.y);
        return PixelRect{left + Stretched(core.left), top + core.top, left + Stretched(core.right),
                         top + core.bottom}
            .Intersection(area);
    }
};

}  // namespace torvik::desktop
