// What of the picture a frame must draw again, to the pixel, found from the stamps of this frame and the
// last. When a frame only adds, drops or moves stamps, and those it keeps stay in their order, no pixel
// outside the stamps that came or went can have changed: what is drawn again is those stamps, tile by tile.
// Otherwise it is every tile whose stamps differ.
#pragma once

#include <vector>

#include "platform/desktop/draw/Stamp.h"

namespace torvik::desktop {

// The screen is drawn in squares of this side.
inline constexpr int kTileSide = 32;

inline int TilesIn(int pixels) {
    return (pixels + kTileSide - 1) / kTileSide;
}

// Enough of a stamp to tell, a frame later, whether it is still there.
struct Shown {
    std::uint64_t fingerprint = 0;
    PixelRect area;
};

std::vector<Shown> ShownOf(const std::vector<Stamp>& stamps);

// Areas that do not overlap, within `screen`, whose top left is the origin.
std::vector<PixelRect> DamageSince(const std::vector<Shown>& before, const std::vector<Shown>& now,
                                   PixelRect screen);

}  // namespace torvik::desktop
