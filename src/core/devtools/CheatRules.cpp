/*
 * Reads what is typed into the cheat fields, and steps the game's speed up and down.
 */
#include "core/devtools/CheatRules.h"

#include <charconv>

#include "support/Text.h"

namespace torvik::Cheats {

std::optional<int> ReadWholeNumber(std::string_view typed) {
    const std::string_view digits = text::Trim(typed);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole text must be a number: "12a", an empty field and an overflow all give nothing,
    // while "-3" is accepted.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

std::optional<TimeSpan> ReadSpan(std::string_view months, std::string_view days, std::string_view hours,
                                 std::string_view minutes) {
    using namespace std::chrono_literals;
    const std::pair<std::string_view, TimeSpan> fields[] = {
        {months, 30 * 24h}, {days, 24h}, {hours, 1h}, {minutes, 1min}};
    TimeSpan span{};
    for (const auto& [typed, unit] : fields) {
        // A blank field counts as zero, so four blanks give an empty span rather than a failure.
        // "1", "2", "" and "30" give 32 days and 30 minutes, a month being 30 days.
        if (text::Trim(typed).empty()) continue;
        const auto count = ReadWholeNumber(typed);
        if (!count) return std::nullopt;
        span += *count * unit;
    }
    return span;
}

float Slower(float speed) {
    if (speed > 1) return speed - 1;
    // Below 1 the steps are quarters: 1, 0.75, 0.5, 0.25. There it stays, so the speed never
    // reaches zero.
    return speed > 0.3F ? speed - 0.25F : speed;
}

float Faster(float speed) {
    return speed + (speed >= 1 ? 1 : 0.25F);
}

}  // namespace torvik::Cheats
