/*
 * Draws from two separate generators in process state and maps their raw output to ranges by hand.
 */
#include "engine/base/Random.h"

#include <random>

#include "engine/base/ProcessState.h"

namespace torvik::Random {
namespace {

struct Streams {
    std::mt19937_64 game;
    std::mt19937_64 cosmetic;
};

// The standard distributions differ between libraries, and a seed should mean the same run everywhere.
float Between(std::mt19937_64& stream, float from, float to) {
    // A float holds 24-bit integers exactly, so the quotient reaches both 0 and 1.
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return from + (to - from) * (static_cast<float>(stream() & kSteps) / kSteps);
}

}  // namespace

void Seed(std::uint64_t seed) {
    // The complement gives the second stream a different seed from the same number.
    ProcessState<Streams>() = {std::mt19937_64(seed), std::mt19937_64(~seed)};
}

float Range(float from, float to) {
    return Between(ProcessState<Streams>().game, from, to);
}

int Int(int from, int before) {
    if (before <= from) return from;
    // Widened first, as the difference of two ints can overflow an int. From 3 before 7 the count
    // is 4, and a draw of 10 gives 3 + 2 = 5.
    const auto count = static_cast<std::uint64_t>(std::int64_t{before} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(ProcessState<Streams>().game() % count));
}

float Cosmetic(float from, float to) {
    return Between(ProcessState<Streams>().cosmetic, from, to);
}

}  // namespace torvik::Random
