// What of the picture a frame must draw again, to the pixel. The tiles whose stamps differ say where to look.
// When a frame only adds, drops or moves stamps, and those it keeps stay in their order, no pixel outside the
// stamps that came or went can have changed, so each damaged area shrinks to those stamps within it.
#pragma once

#include <vector>

#include "platform/desktop/draw/Stamp.h"

namespace torvik::desktop {

// Enough of a stamp to tell, a frame later, whether it is still there.
struct Shown {
    std::uint64_t fingerprint = 0;
    PixelRect area;
};

std::vector<Shown> ShownOf(const std::vector<Stamp>& stamps);

// `damage` holds the areas whose tiles differ, none overlapping; so do the areas returned.
std::vector<PixelRect> Narrowed(std::vector<PixelRect> damage, const std::vector<Shown>& before,
                                const std::vector<Shown>& now);

}  // namespace torvik::desktop
