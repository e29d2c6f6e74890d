// Calendar time. Whatever needs the date is handed a Clock, so a run can be repeated and midnight can be
// tested.
#pragma once

#include <chrono>
#include <ctime>
#include <mutex>
#include <optional>

namespace torvik {

using TimeSpan = std::chrono::milliseconds;
using UtcTime = std::chrono::sys_time<TimeSpan>;

class Clock {
public:
    virtual ~Clock() = default;
    virtual UtcTime Now() const = 0;
    // What the local time zone adds to UTC at present.
    virtual TimeSpan UtcOffset() const = 0;
};

// The machine's own clock and time zone.
class SystemClock final : public Clock {
public:
    UtcTime Now() const override;
    TimeSpan UtcOffset() const override;

private:
    // The offset can change only from one second to another, and the game asks several times a frame.
    mutable std::mutex mutex_;
    mutable std::optional<std::time_t> offsetAt_;
    mutable TimeSpan offset_{};
};

// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(UtcTime start, TimeSpan utcOffset = {}) : start_(start), utcOffset_(utcOffset) {}

    UtcTime Now() const override { return start_ + std::chrono::round<TimeSpan>(elapsed_); }
    TimeSpan UtcOffset() const override { return utcOffset_; }
    void Advance(std::chrono::duration<double> time) { elapsed_ += time; }

private:
    UtcTime start_;
    TimeSpan utcOffset_;
    std::chrono::duration<double> elapsed_{};
};

}  // namespace torvik
