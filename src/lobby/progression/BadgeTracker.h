// Turns a trophy total into a place on the ladder of arenas and their sub-milestones. It saves nothing: the
// place is worked out again from the total.
#pragma once

#include <functional>
#include <string>

#include "core/util/Containers.h"
#include "economy/config/ServerEconomyModel.h"
#include "lobby/progression/ProgressionItem.h"
#include "lobby/progression/TrophyLadder.h"

namespace torvik {

class BadgeTracker {
public:
    using IsPastDate = std::function<bool(const std::string& date)>;

    // Throws BrokenConfiguration when the two files disagree.
    void Init(const ServerEconomyModel& economy, const ServerMilestoneModel& milestones);
    void UpdateTrophy(int count, const IsPastDate& isPast);
    // Works out all that follows for those trophies.
    void CheckMilestoneUpdate(int trophyCount, const IsPastDate& isPast);

    const std::string& currentBigMs() const { return currentBigMs_; }
    // The highest milestone reached: the arena itself, or one inside it.
    const ProgressionItem& currentMs() const { return currentMs_; }
    // Arenas reached, and sub-milestones reached in the current one.
    DataPair<int, int> currentProgress() const { return currentProgress_; }
    // How far it is from the current milestone to the next. Above 1 while a date holds the player back.
    float CompletionPercentage() const { return completionPercentage_; }
    int arenaMinTrophyCount() const { return arenaMinTrophyCount_; }
    int arenaMaxTrophyCount() const { return nextBigMsTrophyCount_ - 1; }
    // -1 in the last arena.
    int nextBigMsTrophyCount() const { return nextBigMsTrophyCount_; }
    // The date of an arena that trophies alone would have reached; empty when there is none.
    const std::string& msUnlockWaitingDate() const { return msUnlockWaitingDate_; }

    int GetMilestoneCount() const { return static_cast<int>(bigMsMap_.size()); }
    // Of the current arena; -1 before there is one.
    int GetSubMilestoneCount() const;
    int CompletedSubMilestoneCount() const { return currentProgress_.value2; }
    std::string GetBadgeAccordingTrophy(int trophyCount) const;

private:
    void GenerateMilestoneLadder(const ServerEconomyModel& economy, const ServerMilestoneModel& milestones);
    void WalkArenas(int trophyCount, const IsPastDate& isPast);
    int WalkSubMilestones(int trophyCount);
    float GetCompletionPercentage() const;
    void SetNextBigMSRequiredTrophy();

    KeyedMap<BigMilestonesModel> bigMsMap_;
    KeyedMap<MilestonesModel> milestoneConfigMap_;
    TrophyLadder progressionLadder_;

    std::string currentBigMs_;
    ProgressionItem currentMs_;
    int currentTrophies_ = 0;
    DataPair<int, int> currentProgress_{};
    float completionPercentage_ = 0;
    int nextBigMsTrophyCount_ = 0;
    int arenaMinTrophyCount_ = 0;
    std::string msUnlockWaitingDate_;
};

}  // namespace torvik
