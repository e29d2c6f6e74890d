// The milestone ladder as it is seen. It makes the items, plays a reward from the bar's climb to the claim of
// its popup, and keeps the player's place in view. What is unlocked is always the ladder's lower end, and an
// arena's sub-milestones appear once it is unlocked.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/config/KeyedMap.h"
#include "lobby/ladder/LadderItems.h"
#include "lobby/progression/ProgressionItem.h"

namespace torvik {

class AutoScrollHelper;
class MilestoneProgressBarView;
class ScrollView;

struct MSPendingData {
    int trophies = 0;
    ProgressionItem rewardMs;
};

class MilestoneProgressionView final : public Component {
public:
    struct View {
        // Each adds an item above the others.
        std::function<MilestoneUIItem&(const MSViewData&)> milestoneTemplate;
        std::function<MilestoneUIItem&(const MSViewData&)> startMilestoneTemplate;
        std::function<SubMilestoneView&(const MSChildViewData&)> subMsTemplate;
        Ref<MilestoneProgressBarView> progressBarView;
        Ref<Node> touchBlocker;
        Ref<ScrollView> scrollView;
        Ref<AutoScrollHelper> autoscroll;
        // Segments of the bar that belong to no item.
        int prefixedMilestoneCount = 0;
    };

    explicit MilestoneProgressionView(View view) : view_(std::move(view)) {}

    bool isBusy() const { return runningAnimations_ > 0 || waitingUserInteractions_ > 0; }
    bool isPlayingReward() const { return playing_.has_value(); }
    int trophies() const { return trophies_; }

    // The items, the bar and the scrolling: MilestoneProgressionView.cpp.
    void Display(std::vector<MSViewData> data, int trophies);
    void DisplaySubMilestones(const std::vector<MSChildViewData>& children);
    void FocusHighestUnlockedMilestone(const std::string& id);
    void UnfocusMilestones();
    void OnViewRefresh() { Run(SetProgressBar(false)); }
    void OnViewReopened() { DoAutoScroll(); }
    void DoAutoScroll();
    void BlockUserInteraction(bool state);

    // What it plays: MilestoneRewardFlow.cpp. One reward at a time; the next may follow `onRewardPlayed`.
    void UpdateView(MSPendingData data) { Run(AnimateFlow(std::move(data))); }
    Task<> AnimateFlow(MSPendingData data);
    void UpdateTrophyCount(int newCount) { Run(FillTo(newCount)); }
    void UpdateJustTrophyCount(int newCount) { UpdateTrophyCount(newCount); }
    Task<> UnlockMilestone(std::string id);
    Task<> UnlockSubMilestone(std::string id);
    Task<> ShowRewardPopup(BaseCombinedEconomyModel reward, std::string unlockMsg);
    Task<> OnRewardsAccepted();
    static Task<> DelayExecute(Action task, float delayTime);
    // Ends whatever is playing at its last state, with its reward committed.
    void Interrupt();

    Event<> onRewardPlayed;

private:
    void OnDestroyed() override;

    void CreateMilestones();
    void AddMilestone(const MSViewData& arena);
    void CreateSubMilestones(const MSViewData& arena);
    void AddChildMilestone(const MSChildViewData& child, bool isArenaLocked);
    void GenerateProgressMap();
    Task<> SetProgressBar(bool withFiller);
    void LayOutProgressBar(bool withFiller);
    // From 1 at the bottom; 0 for an id that the ladder lacks.
    int NumberOf(const std::string& id) const;
    void UnlockLowest(int count);
    void MeasureForScroll();
    void JumpToFiller();
    Task<> AutoScroll(bool animate);

    Task<> FillTo(int newCount);
    void PlayUnlockStep(const std::string& id, const Action& listener);

    View view_;
    std::vector<MSViewData> milestoneData_;
    KeyedMap<MSChildViewData> subMilestoneData_;
    KeyedMap<Ref<MilestoneUIItem>> milestoneObjects_;
    KeyedMap<Ref<SubMilestoneView>> subMsObjects_;
    // The ids of both kinds, from the bottom up.
    std::vector<std::string> ladder_;
    int displayedItems_ = 0;
    int unlockedItems_ = 0;
    int milestoneIndex_ = 0;
    int trophies_ = 0;
    int runningAnimations_ = 0;
    int waitingUserInteractions_ = 0;
    Routine scrollJob_;
    std::optional<MSPendingData> playing_;
};

}  // namespace torvik
