/*
 * Reads configured dates and measures them against the server's clock. Both checks rest on
 * CalculateRemainingTime, which rests on ParseDate, so an unreadable date counts as past in each
 * of them.
 */
#include "core/time/DateTimeUtils.h"

#include <fmt/format.h>

#include "core/DI.h"
#include "core/Logger.h"
#include "core/time/DateTimeProvider.h"
#include "core/time/Dates.h"

namespace torvik::Utils::DateTimeHelper::DateTimeUtils {

UtcTime ParseDate(std::string_view date) {
    if (const auto time = Dates::Parse(date)) return *time;
    Logger::PrintError(
        fmt::format("parsing date: {} with format: dd/MM/yyyy HH:mm:ss to datetime failed", date));
    return Dates::kLongAgo;
}

bool IsPastDate(std::string_view date) {
    return CalculateRemainingTime(date) < TimeSpan::zero();
}

bool IsInTimePeriod(std::string_view date, TimeSpan timeSpan) {
    // Ten minutes after the date the remaining time is -10 minutes, so this is 10 and lies within
    // a span of 15. At the very moment of the date it is zero, which is still outside.
    const TimeSpan since = -CalculateRemainingTime(date);
    return since > TimeSpan::zero() && since <= timeSpan;
}

TimeSpan CalculateRemainingTime(std::string_view date) {
    return ParseDate(date) - DI::di().dateTimeProvider->GetCurrentTime();
}

}  // namespace torvik::Utils::DateTimeHelper::DateTimeUtils
