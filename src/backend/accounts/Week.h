// League weeks, numbered from 1970. Each begins on Monday at midnight UTC.
#pragma once

#include <chrono>
#include <cstdint>

#include "support/Clock.h"

namespace torvik::backend {

inline constexpr std::chrono::sys_days kFirstMonday{std::chrono::days(4)};

inline std::int64_t WeekOf(UtcTime time) {
    return std::chrono::floor<std::chrono::weeks>(time - kFirstMonday).count();
}

inline std::chrono::sys_seconds EndOfWeek(std::int64_t week) {
    return kFirstMonday + std::chrono::weeks(week + 1);
}

}  // namespace torvik::backend
