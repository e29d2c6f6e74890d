/*
 * Rations sign-ups with one time for each address, held in memory: a sign-up moves it on by one
 * interval, and one that would take it more than an hour ahead is refused.
 */
#include "backend/SignUpRation.h"

#include <fmt/format.h>

#include "backend/Refusal.h"

namespace torvik::backend {

SignUpRation::SignUpRation(int perHour)
    : perHour_(std::max(perHour, 1)),
      interval_(std::chrono::duration_cast<TimeSpan>(std::chrono::hours(1)) / perHour_) {}

void SignUpRation::Take(const std::string& address, UtcTime now) {
    if (address.empty()) return;
    if (spentUntil_.size() >= forgetAt_) Forget(now);
    const auto [entry, isNew] = spentUntil_.try_emplace(address, now);
    UtcTime& spentUntil = entry->second;
    spentUntil = std::max(spentUntil, now);
    // With 20 an hour the interval is 3 minutes. Twenty sign-ups at once put spentUntil 60 minutes
    // ahead, so nextAllowed is 60 - 57 = 3 minutes away and the next one is refused.
    const UtcTime nextAllowed = spentUntil - interval_ * (perHour_ - 1);
    if (nextAllowed > now) {
        const auto minutes = std::chrono::ceil<std::chrono::minutes>(nextAllowed - now).count();
        throw Refusal(HttpStatus::kTooManyRequests,
                      fmt::format("Too many new accounts from this address. Try again in {} minute{}.",
                                  minutes, minutes == 1 ? "" : "s"));
    }
    spentUntil += interval_;
}

// Addresses whose allowance is whole again need no entry. Sweeps grow with the table, so they cost little
// for each sign-up.
void SignUpRation::Forget(UtcTime now) {
    std::erase_if(spentUntil_, [&](const auto& entry) { return entry.second <= now; });
    forgetAt_ = std::max<std::size_t>(1024, spentUntil_.size() * 2);
}

}  // namespace torvik::backend
