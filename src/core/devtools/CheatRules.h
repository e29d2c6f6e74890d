// How the cheat panels read what is typed, and step the game's speed.
#pragma once

#include <optional>
#include <string_view>

#include "support/Clock.h"

namespace torvik::Cheats {

// Absent for anything but a whole number.
std::optional<int> ReadWholeNumber(std::string_view typed);

// A month is 30 days and a blank field is 0. Absent if a field is no whole number.
std::optional<TimeSpan> ReadSpan(std::string_view months, std::string_view days, std::string_view hours,
                                 std::string_view minutes);

// Whole steps above normal speed, quarters below.
float Slower(float speed);
float Faster(float speed);

}  // namespace torvik::Cheats
