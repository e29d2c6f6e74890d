// The battle and puzzle being played, and the balances as of the last analytics event. Both savers offer
// them.
#pragma once

#include "core/saving/PreferenceStore.h"

namespace torvik {

class AnalyticsCounters {
public:
    int ChapterCount() const { return kChapterCount.Get(); }
    void SetChapterCount(int value) { kChapterCount.Set(value); }
    int ChapterLevelCount() const { return kChapterLevelCount.Get(); }
    void SetChapterLevelCount(int value) { kChapterLevelCount.Set(value); }
    int coinWallet() const { return kCoinWallet.Get(); }
    void SetCoinWallet(int value) { kCoinWallet.Set(value); }
    int trophyWallet() const { return kTrophyWallet.Get(); }
    void SetTrophyWallet(int value) { kTrophyWallet.Set(value); }

private:
    static constexpr SavedInt kChapterCount{"progress-chapterCount"};
    static constexpr SavedInt kChapterLevelCount{"progress-chapterLevelCount"};
    static constexpr SavedInt kCoinWallet{"progress-coinWallet"};
    static constexpr SavedInt kTrophyWallet{"progress-trophyWallet"};
};

}  // namespace torvik
