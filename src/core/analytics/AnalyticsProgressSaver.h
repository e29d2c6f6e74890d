// The saved counters that analytics reports: the battle and puzzle being played, the balances as of the last
// event, and the boosters used in this battle.
#pragma once

#include "core/saving/PreferenceStore.h"

namespace torvik {

class AnalyticsProgressSaver {
public:
    AnalyticsProgressSaver();

    int ChapterCount() const { return kChapterCount.Get(); }
    void SetChapterCount(int value) { kChapterCount.Set(value); }
    int ChapterLevelCount() const { return kChapterLevelCount.Get(); }
    void SetChapterLevelCount(int value) { kChapterLevelCount.Set(value); }
    int coinWallet() const { return kCoinWallet.Get(); }
    void SetCoinWallet(int value) { kCoinWallet.Set(value); }
    int trophyWallet() const { return kTrophyWallet.Get(); }
    void SetTrophyWallet(int value) { kTrophyWallet.Set(value); }
    int hintsUsageCount() const { return kHintsUsageCount.Get(); }
    void SetHintsUsageCount(int value) { kHintsUsageCount.Set(value); }
    int retryUsageCount() const { return kRetryUsageCount.Get(); }
    void SetRetryUsageCount(int value) { kRetryUsageCount.Set(value); }
    int extraTimeUsageCount() const { return kExtraTimeUsageCount.Get(); }
    void SetExtraTimeUsageCount(int value) { kExtraTimeUsageCount.Set(value); }

private:
    static constexpr SavedInt kChapterCount{"progress-chapterCount"};
    static constexpr SavedInt kChapterLevelCount{"progress-chapterLevelCount"};
    static constexpr SavedInt kCoinWallet{"progress-coinWallet"};
    static constexpr SavedInt kTrophyWallet{"progress-trophyWallet"};
    static constexpr SavedInt kHintsUsageCount{"progress-hintsCount"};
    static constexpr SavedInt kRetryUsageCount{"progress-retryCount"};
    static constexpr SavedInt kExtraTimeUsageCount{"progress-extraTimeCount"};
};

}  // namespace torvik
