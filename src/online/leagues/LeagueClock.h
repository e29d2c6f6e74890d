#pragma once

#include <optional>
#include <string>

#include "support/Clock.h"

namespace torvik::Leaderboard {

// "02d  05h 09m" until an ISO 8601 time such as "2031-03-17T00:00:00Z", never below zero. Absent for a time
// that cannot be read.
// An ISO 8601 time, absent when it cannot be read.
std::optional<UtcTime> ReadExpiry(const std::string& expiryTime);

std::optional<std::string> CountdownTo(const std::string& expiryTime, UtcTime now);

}  // namespace torvik::Leaderboard
