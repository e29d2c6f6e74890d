// Pixels worked on two at a time, a channel to each sixteen-bit lane of a vector. A channel times a weight of
// up to 256 fits a lane, so the arithmetic is that of the pixels one by one, to the bit.
#pragma once

#include <array>
#include <cstring>

#include "platform/desktop/raster/Bitmap.h"

namespace torvik::desktop::lanes {

using Pair = std::uint16_t __attribute__((vector_size(16)));

inline Pair Load(const Pixel* two) {
    using Bytes = std::uint8_t __attribute__((vector_size(8)));
    Bytes bytes;
    std::memcpy(&bytes, two, sizeof bytes);
    return __builtin_convertvector(bytes, Pair);
}

inline Pair Splat(Pixel pixel) {
    const std::array<Pixel, 2> two{pixel, pixel};
    return Load(two.data());
}

// Both pixels as they lie in memory, as two numbers.
inline auto Packed(Pair pair) {
    using Bytes = std::uint8_t __attribute__((vector_size(8)));
    using Numbers = std::uint32_t __attribute__((vector_size(8)));
    const Bytes bytes = __builtin_convertvector(pair, Bytes);
    Numbers numbers;
    std::memcpy(&numbers, &bytes, sizeof numbers);
    return numbers;
}

// As the Faded of each pixel, a share to each lane.
inline Pair Faded(Pair pair, Pair share) {
    const Pair scaled = pair * share + 128;
    return (scaled + (scaled >> 8)) >> 8;
}

// As Over, into both pixels. The sum is of the two pixels as numbers, as Over's is.
inline void LayOver(Pixel* two, Pair above) {
    const Pair alpha = __builtin_shufflevector(above, above, 3, 3, 3, 3, 7, 7, 7, 7);
    const auto sum = Packed(above) + Packed(Faded(Load(two), 255 - alpha));
    std::memcpy(two, &sum, sizeof sum);
}

// The mix of four pixels that a sample between them reads, each channel on its own: the pixels side by side
// weighed by `across`, then the two rows by `down`, both in 256ths and each mix rounded down. The channels
// of both rows are weighed at once.
inline Pixel Bilinear(const Pixel* above, const Pixel* below, std::uint16_t across, std::uint16_t down) {
    using Lanes = std::uint16_t __attribute__((vector_size(8)));
    using Bytes = std::uint8_t __attribute__((vector_size(4)));
    const Pair upper = Load(above);
    const Pair lower = Load(below);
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

}  // namespace torvik::desktop::lanes
