// Boxes as pixels. All the columns between a box's two ends are alike, so its raster holds just one of them:
// a screen-sized panel costs little more than its corners.
#pragma once

#include "engine/draw/Sprite.h"
#include "platform/desktop/raster/Bitmap.h"

namespace torvik::desktop {

// A box with its lengths in pixels, cut down to its two ends and one column between them.
struct NarrowBox {
    NarrowBox(const Box& box, float scale, int fullWidth, int fullHeight);

    // Its origin is the top left corner.
    Raster Rasterize() const;

    Box style;
    float glossInset = 0;
    int width = 0;
    int height = 0;
};

}  // namespace torvik::desktop
