/*
 * Reads a league's expiry time and words the time left until it.
 */
#include "online/leagues/LeagueClock.h"

#include <date/date.h>
#include <fmt/format.h>

#include <sstream>

namespace torvik::Leaderboard {

std::optional<UtcTime> ReadExpiry(const std::string& expiryTime) {
    std::istringstream text(expiryTime);
    UtcTime expiry;
    // A final Z is matched as a plain letter; any other text must end in an offset such as +02:00.
    if (!date::from_stream(text, expiryTime.ends_with('Z') ? "%FT%TZ" : "%FT%T%Ez", expiry))
        return std::nullopt;
    return expiry;
}

std::optional<std::string> CountdownTo(const std::string& expiryTime, UtcTime now) {
    const std::optional<UtcTime> expiry = ReadExpiry(expiryTime);
    if (!expiry) return std::nullopt;
    // Past times count as zero and seconds are dropped: 3189 minutes give "02d  05h 09m", and 59
    // seconds give all zeros.
    const auto minutes =
        std::chrono::floor<std::chrono::minutes>(std::max(*expiry - now, TimeSpan{})).count();
    return fmt::format("{:02}d  {:02}h {:02}m", minutes / (24 * 60), minutes / 60 % 24, minutes % 60);
}

}  // namespace torvik::Leaderboard
