// The device's local time, which drives cooldowns. Offers and unlock dates use the server's instead.
#pragma once

#include <optional>

#include "core/time/Dates.h"

namespace torvik {

class IDateTimeProvider {
public:
    virtual ~IDateTimeProvider() = default;
    virtual LocalTime GetDateTime() const = 0;
    virtual LocalTime GetToday() const = 0;
    // Reads what Dates::Format wrote.
    virtual std::optional<LocalTime> Parse(std::string_view data) const = 0;
};

class SystemDateTime final : public IDateTimeProvider {
public:
    LocalTime GetDateTime() const override;
    LocalTime GetToday() const override;
    std::optional<LocalTime> Parse(std::string_view data) const override;

    // Replaces the offset that is added to today's midnight.
    void AddOffset(TimeSpan span) { timeOffset_ = span; }

private:
    TimeSpan timeOffset_{};
};

}  // namespace torvik
