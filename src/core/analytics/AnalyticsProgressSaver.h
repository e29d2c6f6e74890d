// The saved counters that analytics reports, with the boosters used in this battle.
#pragma once

#include "core/saving/AnalyticsCounters.h"

namespace torvik {

// Each getter and setter goes straight to its saved value, so nothing is cached here and every
// instance sees the same counts. They are separate from AnalyticsUtils::BoosterUses, which is kept
// in memory for the current puzzle.
class AnalyticsProgressSaver : public AnalyticsCounters {
public:
    AnalyticsProgressSaver();

    int hintsUsageCount() const { return kHintsUsageCount.Get(); }
    void SetHintsUsageCount(int value) { kHintsUsageCount.Set(value); }
    int retryUsageCount() const { return kRetryUsageCount.Get(); }
    void SetRetryUsageCount(int value) { kRetryUsageCount.Set(value); }
    int extraTimeUsageCount() const { return kExtraTimeUsageCount.Get(); }
    void SetExtraTimeUsageCount(int value) { kExtraTimeUsageCount.Set(value); }

private:
    // The saved counts are found by these keys, so renaming one leaves its old count behind.
    static constexpr SavedInt kHintsUsageCount{"progress-hintsCount"};
    static constexpr SavedInt kRetryUsageCount{"progress-retryCount"};
    static constexpr SavedInt kExtraTimeUsageCount{"progress-extraTimeCount"};
};

}  // namespace torvik
