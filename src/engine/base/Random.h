// The game's chance, seeded through the Engine so that a run can be repeated.
#pragma once

#include <cstdint>

namespace torvik::Random {

void Seed(std::uint64_t seed);

// Uniform in [from, to].
float Range(float from, float to);
// Uniform in [from, before); `from` when the range is empty.
int Int(int from, int before);

// A stream of its own for sparkle and shake, so that changing a look never changes a game.
float Cosmetic(float from, float to);

}  // namespace torvik::Random
