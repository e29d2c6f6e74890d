// The dates of the configuration files, held against the server's clock. They are day first, and UTC.
#pragma once

#include <string_view>

#include "support/Clock.h"

namespace torvik {
namespace Utils::DateTimeHelper::DateTimeUtils {

// A date that cannot be read is logged and counts as long past.
UtcTime ParseDate(std::string_view date);
bool IsPastDate(std::string_view date);
// From just after the date up to and including the span's end.
bool IsInTimePeriod(std::string_view date, TimeSpan timeSpan);
// Negative once the date has passed.
TimeSpan CalculateRemainingTime(std::string_view date);

}  // namespace Utils::DateTimeHelper::DateTimeUtils

namespace DateTimeUtils = Utils::DateTimeHelper::DateTimeUtils;

}  // namespace torvik
