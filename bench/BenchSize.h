// The window size that the drawn benchmarks take: TORVIK_BENCH_SIZE, such as 1080x2400, or else the
// driver's own.
#pragma once

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/Geometry.h"

namespace torvik {

inline std::optional<Vec2> BenchSize() {
    const char* text = std::getenv("TORVIK_BENCH_SIZE");
    if (!text || !*text) return std::nullopt;
    int width = 0;
    int height = 0;
    char separator = 0;
    if (std::sscanf(text, "%d%c%d", &width, &separator, &height) != 3 || separator != 'x' || width < 1 ||
        height < 1)
        throw std::invalid_argument(std::string("TORVIK_BENCH_SIZE is not a size such as 1080x2400: ") +
                                    text);
    return Vec2{static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace torvik
