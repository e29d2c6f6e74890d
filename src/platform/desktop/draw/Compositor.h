// Lays stamps on a bitmap with the processor: a plain copy for those on whole pixels, bilinear sampling for
// those that are turned or scaled.
#pragma once

#include "platform/desktop/draw/PixelView.h"
#include "platform/desktop/draw/Stamp.h"

namespace torvik::desktop {

// Both touch only `area`, which lies inside the target.
void Composite(const Stamp& stamp, PixelRect area, PixelView target);
void Clear(PixelRect area, PixelView target);
// What the stamp covers with opaque pixels, on the screen, so that what lies under need not be drawn: for one
// on whole pixels its raster's opaque part, for one scaled but not turned the pixels whose samples all fall
// in it.
PixelRect OpaqueArea(const Stamp& stamp);

}  // namespace torvik::desktop
