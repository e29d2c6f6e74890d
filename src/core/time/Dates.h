// Dates and spans as text. The forms are the same on every device, so what is saved always reads back.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "support/Clock.h"

namespace torvik {

// What the device's wall clock shows.
using LocalTime = std::chrono::local_time<TimeSpan>;

namespace Dates {

// The first moment of the year 1.
inline constexpr UtcTime kLongAgo = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

// "dd/MM/yyyy HH:mm:ss"
std::string Format(UtcTime time);
std::string Format(LocalTime time);
// "dd/MM/yyyy"
std::string FormatDay(UtcTime time);
// Exactly "dd-MM-yyyy HH:mm:ss" or "dd/MM/yyyy HH:mm:ss".
std::optional<UtcTime> Parse(std::string_view text);

// "[-][d.]hh:mm:ss[.fffffff]"
std::string FormatSpan(TimeSpan span);
std::optional<TimeSpan> ParseSpan(std::string_view text);

// "02:03:04", or "1 : 02:03:04" with a whole day left.
std::string FormatCountdown(TimeSpan left);

}  // namespace Dates
}  // namespace torvik
