// The milestone ladder as it is seen. It makes the items, plays a reward from the bar's climb to the claim of
// its popup, and keeps the player's place in view. What is unlocked is always the ladder's lower end, and an
// arena's sub-milestones appear once it is unlocked.
#pragma once

#include <functional>
#include <optional>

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
        // Each adds an item above the others. The index counts from 0.
        std::function<MilestoneUIItem&(int index, const MSViewData&)> milestoneTemplate;
        std::function<SubMilestoneView&(const MSChildViewData&)> subMsTemplate;
        Ref<MilestoneProgressBarView> progressBarView;
        Ref<Node> touchBlocker;
        Ref<ScrollView> scrollView;
        Ref<AutoScrollHelper> autoscroll;
    };
    explicit MilestoneProgressionView(View view) : view_(std::move(view)) {}

    bool isBusy() const { return runningAnimations_ > 0 || isPlayingReward(); }
    bool isPlayingReward() const { return playing_.has_value(); }
    int trophies() const { return trophies_; }

    void Display(const std::vector<MSViewData>& data, int trophies);
    // One reward at a time: `onDone` runs when it has been claimed and the next may begin.
    void UpdateView(MSPendingData data, Action onDone);
    void UpdateTrophyCount(int newCount) { Run(FillTo(newCount)); }
    void DoAutoScroll();
    // Ends whatever is playing at its last state, with its reward committed.
    void Interrupt();

private:
    struct Rung {
        std::string id;
        BaseCombinedEconomyModel reward;
        Ref<LadderItem> item;
        // Its own position, for an arena.
        int arenaPosition = 0;
    };

    int PositionOf(const std::string& id) const;
    void UnlockLowest(int count);
    Task<> AnimateFlow(MSPendingData data, Action onDone);
    Task<> FillTo(int newCount);
    Task<> ShowRewardPopup(BaseCombinedEconomyModel reward, std::string unlockMsg);
    void MeasureForScroll();
    Task<> AutoScroll();
    void BlockUserInteraction(bool state);

    View view_;
    std::vector<Rung> rungs_;
    int unlockedItems_ = 0;
    int displayedItems_ = 0;
    int trophies_ = 0;
    int runningAnimations_ = 0;
    std::optional<MSPendingData> playing_;
};

}  // namespace torvik
