/*
 * Turns dates and spans into fixed text forms and back. Parsing checks the shape of the whole text
 * first and only then reads digits at fixed positions, so NumberAt relies on its callers for valid
 * input. ParseClock and FormatClock handle the time of day for dates and spans alike, while signs,
 * whole days and fractions are dealt with by the span functions around them.
 */
#include "core/time/Dates.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace torvik::Dates {
namespace {

using namespace std::chrono;

// A fraction is written with seven digits, in units of 100 nanoseconds, while a TimeSpan counts
// milliseconds.
constexpr int kTicksPerMillisecond = 10'000;

// In the pattern, '0' stands for any digit.
bool Matches(std::string_view text, std::string_view pattern) {
    return std::ranges::equal(text, pattern,
                              [](char c, char p) { return p == '0' ? c >= '0' && c <= '9' : c == p; });
}

int NumberAt(std::string_view text, std::size_t at, std::size_t length) {
    int number = 0;
    std::from_chars(text.data() + at, text.data() + at + length, number);
    return number;
}

std::optional<seconds> ParseClock(std::string_view text) {
    if (!Matches(text, "00:00:00")) return std::nullopt;
    const hours h(NumberAt(text, 0, 2));
    const minutes m(NumberAt(text, 3, 2));
    const seconds s(NumberAt(text, 6, 2));
    return h < 24h && m < 60min && s < 60s ? std::optional(h + m + s) : std::nullopt;
}

// Of a span that is not negative, leaving out whole days.
std::string FormatClock(TimeSpan span) {
    const hh_mm_ss time(span % days(1));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

bool IsNumber(std::string_view text, std::size_t longest) {
    // The limit on the length keeps the value within the int that NumberAt returns.
    return !text.empty() && text.size() <= longest && Matches(text, std::string(text.size(), '0'));
}

}  // namespace

std::string Format(UtcTime time) {
    // Fractions of a second are cut off, so a time that is saved and read back can be up to a
    // second earlier.
    return FormatDay(time) + " " + FormatClock(time - floor<days>(time));
}

std::string Format(LocalTime time) {
    // Only the clock type changes; the digits stay those of the wall clock, with no shift between
    // zones.
    return Format(UtcTime(time.time_since_epoch()));
}

std::string FormatDay(UtcTime time) {
    const year_month_day date(floor<days>(time));
    return fmt::format("{:02}/{:02}/{:04}", unsigned(date.day()), unsigned(date.month()), int(date.year()));
}

std::optional<UtcTime> Parse(std::string_view text) {
    if (!Matches(text, "00-00-0000 00:00:00") && !Matches(text, "00/00/0000 00:00:00")) return std::nullopt;
    const year_month_day date = year(NumberAt(text, 6, 4)) / NumberAt(text, 3, 2) / NumberAt(text, 0, 2);
    const auto time = ParseClock(text.substr(11));
    // The pattern lets any digits through, so a date such as 31/02/2024 is caught only here.
    if (!date.ok() || !time) return std::nullopt;
    return sys_days(date) + *time;
}

std::string FormatSpan(TimeSpan span) {
    std::string text = span < 0ms ? "-" : "";
    span = abs(span);
    if (span >= days(1)) text += fmt::format("{}.", span / days(1));
    text += FormatClock(span);
    // 1,500 ms leave 500, times 10,000 is 5,000,000, which gives "00:00:01.5000000".
    if (span % 1s != 0ms) text += fmt::format(".{:07}", (span % 1s).count() * kTicksPerMillisecond);
    return text;
}

std::optional<TimeSpan> ParseSpan(std::string_view text) {
    const bool isNegative = text.starts_with('-');
    if (isNegative) text.remove_prefix(1);

    TimeSpan span{};
    // Only a dot ahead of the first colon ends a day count. In "1.02:03:04" the dot is at 1 and
    // the colon at 4; in "02:03:04.5000000" they are at 8 and 2, so that dot starts a fraction.
    // With no dot, find gives the largest value and the test fails.
    if (const auto dot = text.find('.'); dot < text.find(':')) {
        if (!IsNumber(text.substr(0, dot), 7)) return std::nullopt;
        span += days(NumberAt(text, 0, dot));
        text.remove_prefix(dot + 1);
    }
    if (Matches(text, "00:00:00.0000000")) {
        // "5000000" divided by 10,000 gives 500 ms; digits finer than a millisecond are lost. The
        // text is then cut to its first eight characters, the only length ParseClock accepts.
        span += TimeSpan(NumberAt(text, 9, 7) / kTicksPerMillisecond);
        text = text.substr(0, 8);
    }
    const auto time = ParseClock(text);
    if (!time) return std::nullopt;
    return isNegative ? -(span + *time) : span + *time;
}

std::string FormatCountdown(TimeSpan left) {
    if (left >= days(1)) return fmt::format("{} : {}", left / days(1), FormatClock(left));
    // FormatClock needs a span that is not negative, so the sign is written apart: -5 seconds give
    // "-00:00:05".
    return (left < 0ms ? "-" : "") + FormatClock(abs(left));
}

}  // namespace torvik::Dates
