/*
 * Answers with the system's time, and works out the zone's offset afresh only when the second has
 * changed.
 */
#include "support/Clock.h"

#include <ctime>

namespace torvik {

UtcTime SystemClock::Now() const {
    return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now());
}

TimeSpan SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    const std::scoped_lock lock(mutex_);
    // An empty offsetAt_ differs from any time, so the first call always looks the offset up.
    if (now != offsetAt_) {
        std::tm local{};
        localtime_r(&now, &local);
        offset_ = std::chrono::seconds(local.tm_gmtoff);
        offsetAt_ = now;
    }
    return offset_;
}

}  // namespace torvik
