// Lays stamps on a bitmap with the processor: a plain copy for those on whole pixels, bilinear sampling for
// those that are turned or scaled.
#pragma once

#include "platform/desktop/draw/PixelView.h"
#include "platform/desktop/draw/Stamp.h"

namespace torvik::desktop {

// Both touch only `area`, which lies inside the target.
void Composite(const Stamp& stamp, PixelRect area, PixelView target);
void Clear(PixelRect area, PixelView target);

}  // namespace torvik::desktop
