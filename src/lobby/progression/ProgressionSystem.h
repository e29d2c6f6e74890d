// Keeps the player's place on the ladder in step with their trophies, and queues one reward for each
// milestone reached for the first time. It also keeps the place that was shown last, so that a widget can
// draw that, animate to the present, and call OnViewUpdated: each change is shown once.
#pragma once

#include <algorithm>
#include <deque>
#include <vector>

#include "economy/wallet/LadderPlace.h"
#include "lobby/progression/BadgeTracker.h"

namespace torvik {

class ProgressionSystem final : public LadderPlace {
public:
    Event<> OnReadyToUse;
    // After every look at the ladder.
    Event<> OnUpdateAvailable;

    bool readyToUse() const { return readyToUse_; }
    bool viewUpdateAvailable() const { return viewUpdateAvailable_; }
    void OnViewUpdated();

    int currentTrophyCount() const { return current_.trophies; }
    int prevTrophyCount() const { return previous_.trophies; }
    // Arenas reached, which is the current arena's number from 1.
    int CompletedMilestonesCount() const { return current_.arenas; }
    int PrevCompletedMilestonesCount() const { return previous_.arenas; }
    int CompletedSubMilestoneCount() const { return current_.subMilestones; }
    int PrevCompletedSubMilestoneCount() const { return previous_.subMilestones; }
    float CompletionPercentage() const { return current_.fraction; }
    float PrevCompletionPercentage() const { return previous_.fraction; }
    bool bigMsChanged() const { return current_.arenas != previous_.arenas; }
    bool newMilestoneUnlockAvailable() const { return bigMsChanged(); }

    DataPair<int, int> Progress() const override { return progressionTracker_.currentProgress(); }
    // From the arena's own need to one below the next arena's; in the last arena it ends at -2.
    DataPair<int, int> arenaTrophyRange() const;
    int nextBigMsTrophyCount() const { return progressionTracker_.nextBigMsTrophyCount(); }
    int prevNextBigMsTrophyCount() const { return previous_.nextArenaNeed; }
    int TotalMilestones() const { return progressionTracker_.GetMilestoneCount(); }
    int TotalSubMilestones() const { return progressionTracker_.GetSubMilestoneCount(); }
    int PrevTotalSubMilestones() const { return previous_.totalSubMilestones; }
    int NextMilestoneIndex() const { return std::min(current_.arenas + 1, TotalMilestones()); }

    // A reward is waiting.
    bool NewMSUnlockAvailable() const { return !pendingRewards_.empty(); }
    // Grants the oldest as pending amounts; the caller shows and commits it.
    ProgressionItem GetNextPendingReward();
    // The progress at which the last reward was handed out.
    DataPair<int, int> highestProgress() const { return highestProgress_; }

    // For the badge ladder, which stands in for it. It grants what is waiting and stands still until it
    // resumes.
    void StandDown();
    void Resume();
    // True only the first time, so that no milestone is rewarded by both.
    bool MarkCompleted(const ProgressionItem& item);

private:
    struct Place {
        int trophies = 0;
        int arenas = 0;
        int subMilestones = 0;
        float fraction = 0;
        int nextArenaNeed = 0;
        int totalSubMilestones = 0;
    };

    void OnCreated() override;
    void SetUp();
    void Reevaluate();
    void QueueRewardIfNew();
    void RaiseHighestProgress(MilestoneType rewarded);
    void ProcessPendingRewards();
    void WatchUnlockDate();
    void LoadProgress();
    void SaveProgress() const;

    bool readyToUse_ = false;
    BadgeTracker progressionTracker_;
    std::vector<ProgressionItem> completedMilestones_;
    std::deque<ProgressionItem> pendingRewards_;
    bool viewUpdateAvailable_ = false;
    Place current_;
    Place previous_;
    DataPair<int, int> highestProgress_{1, 0};
    bool isWaitingForUnlockDate_ = false;
};

}  // namespace torvik
