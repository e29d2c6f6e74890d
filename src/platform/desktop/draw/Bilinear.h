// The mix of four pixels that a sample between them reads, each channel on its own: the pixels side by side
// weighed by `across`, then the two rows by `down`, both in 256ths and each mix rounded down. A channel and
// its weight fit sixteen bits, so the channels of both rows are weighed at once, in the lanes of a vector.
#pragma once

#include <cstring>

#include "platform/desktop/raster/Bitmap.h"

namespace torvik::desktop {

inline Pixel Bilinear(const Pixel* above, const Pixel* below, std::uint16_t across, std::uint16_t down) {
    using Pair = std::uint16_t __attribute__((vector_size(16)));
    using PairBytes = std::uint8_t __attribute__((vector_size(8)));
    using Lanes = std::uint16_t __attribute__((vector_size(8)));
    using Bytes = std::uint8_t __attribute__((vector_size(4)));
    const auto widened = [](const Pixel* pair) {
        PairBytes bytes;
        std::memcpy(&bytes, pair, sizeof bytes);
        return __builtin_convertvector(bytes, Pair);
    };
    const Pair upper = widened(above);
    const Pair lower = widened(below);
    // The left pixel of each row, and the right.
    const Pair left = __builtin_shufflevector(upper, lower, 0, 1, 2, 3, 8, 9, 10, 11);
    const Pair right = __builtin_shufflevector(upper, lower, 4, 5, 6, 7, 12, 13, 14, 15);
    const auto keep = static_cast<std::uint16_t>(256 - across);
    const Pair rows = (left * keep + right * across) >> 8;
    const Lanes top = __builtin_shufflevector(rows, rows, 0, 1, 2, 3);
    const Lanes bottom = __builtin_shufflevector(rows, rows, 4, 5, 6, 7);
    const auto stay = static_cast<std::uint16_t>(256 - down);
    const Bytes mixed = __builtin_convertvector((top * stay + bottom * down) >> 8, Bytes);
    Pixel pixel;
    std::memcpy(&pixel, &mixed, sizeof pixel);
    return pixel;
}

}  // namespace torvik::desktop
