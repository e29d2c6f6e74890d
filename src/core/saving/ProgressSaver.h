// The player's progress as typed properties of the preference store. Nothing is cached, so every reader sees
// the same values.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/saving/AnalyticsCounters.h"
#include "core/saving/ExpertiseLevel.h"
#include "core/saving/PreferenceStore.h"

namespace torvik {

// The plain properties are inline, each backed by one key declared at the end of the class, whose
// fallback decides what a fresh installation reads. A saver holds no values of its own, so what is
// set through one is read through another. The setters store what they are given without checking
// its range.
class ProgressSaver : public AnalyticsCounters {
public:
    // What the wallet and the booster stock read before they are first seeded.
    static constexpr int kNothingSaved = -1;

    // Stores the running version as the starting one if none is stored, so the first saver made on
    // an installation fixes it.
    ProgressSaver();

    int Xp() const { return kXp.Get(); }
    void SetXp(int value) { kXp.Set(value); }
    int Level() const { return kLevel.Get(); }
    void SetLevel(int value) { kLevel.Set(value); }
    // Reads kNothingSaved until seeded, so -1 means no balance yet, while a saved 0 is an empty
    // wallet.
    int Coins() const { return kCoins.Get(); }
    void SetCoins(int value) { kCoins.Set(value); }
    int Trophy() const { return kTrophy.Get(); }
    void SetTrophy(int value) { kTrophy.Set(value); }
    // The three booster counts also read -1 before seeding. Adding 3 to an unseeded count would
    // save 2, so seed first.
    int HintCount() const { return kHintCount.Get(); }
    void SetHintCount(int value) { kHintCount.Set(value); }
    int RetryCount() const { return kRetryCount.Get(); }
    void SetRetryCount(int value) { kRetryCount.Set(value); }
    int ExtraTimeCount() const { return kExtraTimeCount.Get(); }
    void SetExtraTimeCount(int value) { kExtraTimeCount.Set(value); }
    int MatchCount() const { return kMatchCount.Get(); }
    void SetMatchCount(int value) { kMatchCount.Set(value); }
    int chapterLevel() const { return kChapterLevel.Get(); }
    void SetChapterLevel(int value) { kChapterLevel.Set(value); }
    int lastBattleFee() const { return kLastBattleFee.Get(); }
    void SetLastBattleFee(int value) { kLastBattleFee.Set(value); }
    int LobbyVisitCount() const { return kLobbyVisitCount.Get(); }
    void SetLobbyVisitCount(int value) { kLobbyVisitCount.Set(value); }

    // This and the other text properties read as empty until they are saved.
    std::string CompletedBadges() const { return kCompletedBadges.Get(); }
    void SetCompletedBadges(std::string_view value) { kCompletedBadges.Set(value); }
    std::string LobbyFirstVisitTime() const { return kLobbyFirstVisitTime.Get(); }
    void SetLobbyFirstVisitTime(std::string_view value) { kLobbyFirstVisitTime.Set(value); }
    std::string CurrentVersion() const { return kCurrentVersion.Get(); }
    void SetCurrentVersion(std::string_view value) { kCurrentVersion.Set(value); }

    // The journey node to resume from.
    std::optional<std::string> CurrNode() const;
    // Once called, CurrNode() has a value, even for an empty text.
    void SetCurrNode(std::string_view node);
    bool IsFtueComplete() const;
    void SetIsFtueComplete(bool isComplete);
    bool IsFirstMatch() const;
    void SetIsFirstMatch(bool isFirst);
    ExpertiseLevel PlayerExpertise() const;
    void SetPlayerExpertise(ExpertiseLevel level);
    // Big milestone and sub-milestone.
    std::pair<int, int> MsProgress() const;
    // Writes two separate keys; MsProgress() needs both of them.
    void SetMsProgress(std::pair<int, int> progress);

    // The version that first ran on this installation.
    std::string StartAppVersion() const;
    // Static, so it can run without a saver. Repeated calls change nothing once a version is
    // stored.
    static void RememberStartAppVersion();

private:
    // These keys are what existing saves use. Renaming one would make its property read as the
    // fallback on an installation that already has progress. Each must also be unique in the whole
    // store, or two properties would overwrite each other.
    static constexpr SavedInt kXp{"progress-xp"};
    // The fallback is 1, so a new player reads as level 1 before anything is saved.
    static constexpr SavedInt kLevel{"progress-level", 1};
    static constexpr SavedInt kCoins{"progress-coins", kNothingSaved};
    static constexpr SavedInt kTrophy{"progress-trophy", kNothingSaved};
    static constexpr SavedInt kHintCount{"inventory-hintCount", kNothingSaved};
    static constexpr SavedInt kRetryCount{"inventory-retryCount", kNothingSaved};
    static constexpr SavedInt kExtraTimeCount{"inventory-extraTimeCount", kNothingSaved};
    static constexpr SavedInt kMatchCount{"progress-matchCount"};
    static constexpr SavedInt kChapterLevel{"progress-chapterLevel"};
    static constexpr SavedInt kLastBattleFee{"lastBattleFee"};
    static constexpr SavedInt kLobbyVisitCount{"lobby-visit-count"};
    static constexpr SavedText kCompletedBadges{"CompletedBadges"};
    static constexpr SavedText kLobbyFirstVisitTime{"lobby-first-visit-time"};
    static constexpr SavedText kCurrentVersion{"current-version"};
};

}  // namespace torvik
