/*
 * Makes local time from the platform's clock and its UTC offset.
 */
#include "core/time/SystemDateTime.h"

#include "platform/Platform.h"

namespace torvik {

LocalTime SystemDateTime::GetDateTime() const {
    const Clock& clock = *Platform::Current().clock;
    return LocalTime(clock.Now().time_since_epoch() + clock.UtcOffset());
}

LocalTime SystemDateTime::GetToday() const {
    return std::chrono::floor<std::chrono::days>(GetDateTime()) + timeOffset_;
}

std::optional<LocalTime> SystemDateTime::Parse(std::string_view data) const {
    const auto time = Dates::Parse(data);
    // The digits are already local time, so they are relabelled and no UTC offset is added.
    return time ? std::optional(LocalTime(time->time_since_epoch())) : std::nullopt;
}

}  // namespace torvik
