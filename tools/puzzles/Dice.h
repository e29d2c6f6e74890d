// Chance for the maker. The standard distributions differ between libraries, so they are avoided: a seed
// must make the same puzzles everywhere.
#pragma once

#include <cstdint>
#include <random>

namespace torvik::puzzles {

class Dice {
public:
    // Streams are independent, so that games can be played in any order.
    Dice(std::uint32_t seed, std::uint32_t stream) : engine_((std::uint64_t{seed} << 32) | stream) {}

    // Both ends included.
    int Between(int low, int high) { return low + static_cast<int>(engine_() % (high - low + 1)); }
    bool OneIn(int times) { return Between(1, times) == 1; }
    const auto& Pick(const auto& items) { return items[engine_() % std::size(items)]; }

private:
    std::mt19937_64 engine_;
};

}  // namespace torvik::puzzles
