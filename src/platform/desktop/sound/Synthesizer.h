#pragma once

#include <cstdint>
#include <vector>

#include "platform/desktop/sound/Recipe.h"

namespace torvik::desktop {

inline constexpr int kSampleRate = 32000;
// What an echo adds to a sound's length.
inline constexpr float kEchoSeconds = 0.37F;

// Mono samples, the same every time, levelled to the recipe's peak.
std::vector<std::int16_t> Synthesize(const Recipe& recipe);

}  // namespace torvik::desktop
