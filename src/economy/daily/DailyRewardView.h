// The panel of gift boxes: it lays them out, shuffles them, and lifts the chosen one out to open it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/daily/RewardBox.h"
#include "ui/layout/UIPanel.h"
#include "ui/widgets/GameText.h"

namespace torvik {

class IRewardInfo {
public:
    virtual ~IRewardInfo() = default;
    // What a box may show of that reward: its coins.
    virtual BaseCombinedEconomyModel GetRewardInfo(const std::string& rewardID) const = 0;
    // So that it can be held as a Ref.
    virtual std::shared_ptr<const bool> Liveness() const = 0;
};

class DailyRewardView final : public UIPanel {
public:
    struct View {
        Ref<IGridArranger> gridArranger;
        std::function<RewardBox&(int index)> makeBox;
        // Dims the panel behind the box that is opening.
        Ref<Image> focusHelper;
        // Shown while a box can be chosen.
        Ref<Node> prompt;
        Ref<GameText> exhaustedTxt;
        // How many boxes a day brings.
        Ref<GameText> rule;
    };
    explicit DailyRewardView(View view) : view_(std::move(view)) {}

    void Show() override;
    void CloseView() const { GetNode().SetActive(false); }
    void ListenShow(Action onShown) { onShown_ = std::move(onShown); }
    // Told of the tap on a box, while the boxes are interactable.
    void ListenOpen(Action onBoxOpenRequest) { onBoxOpenRequest_ = std::move(onBoxOpenRequest); }
    void SetRewardFetcher(Ref<IRewardInfo> rewardInfo) { rewardInfo_ = std::move(rewardInfo); }
    void SetInteractable(bool interactable);
    void OnRewardsExhausted() const;
    void ShowDailyRule(const std::string& text) const { view_.rule->SetText(text); }

    void DisplayBoxes(int count);
    void ArrangeBoxes(const std::vector<Ref<RewardBox>>& boxes) const;
    bool HasClosedBox() const;
    // The last ones.
    void OpenEmptyBoxes(int count) const;
    void HideBoxes(int index);
    void RevealBoxes(const std::vector<std::string>& rewardIds, const Action& onRevealed) const;
    void ConcealBoxes() const;
    // After `delay`, hides what the closed boxes hold, shuffles them, and only then makes them interactable:
    // while they move, a tap may land on another box than the one the player meant.
    void RefreshView(float delay = 0);

    // Opens the box that was tapped, and answers with its number.
    Task<int> OpenBox();
    void ShowOpenedReward(const BaseCombinedEconomyModel& reward) const { currentBox_->ShowReward(reward); }

private:
    void OnBoxOpenRequest(RewardBox& box);
    Task<> RefreshViewFlow(float delay);

    View view_;
    std::vector<Ref<RewardBox>> boxPool_;
    Ref<RewardBox> currentBox_;
    Ref<IRewardInfo> rewardInfo_;
    Action onShown_;
    Action onBoxOpenRequest_;
    bool interactable_ = false;
    Routine refreshing_;
};

}  // namespace torvik
