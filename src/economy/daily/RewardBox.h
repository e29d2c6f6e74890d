// One gift box of the daily panel. It knows nothing of what it holds, only its number among the closed boxes.
#pragma once

#include "economy/rewards/RewardInfoView.h"
#include "engine/draw/Image.h"
#include "engine/effects/Animator.h"
#include "ui/layout/IGridArranger.h"

namespace torvik {

// Goes with an Animator that has the states "Open" and "Reset".
class RewardBoxAnimation final : public Component {
public:
    explicit RewardBoxAnimation(Ref<Animator> anim) : anim_(std::move(anim)) {}

    void PlayOpenBoxAnimation(Action onOpenAnimationEnd);
    void ResetAnimation() const { anim_->SetTrigger("Reset"); }

private:
    void OnCreated() override;
    void OnOpenAnimationFinish() { std::exchange(onOpenAnimationEnd_, {})(); }

    Ref<Animator> anim_;
    Action onOpenAnimationEnd_;
};

class RewardBox final : public IArrangeable {
public:
    struct View {
        Ref<Image> boxImage;
        Sprite boxClosedSprite;
        Sprite boxOpenSprite;
        // The lid with its bow.
        Ref<Node> ribbonImage;
        Ref<RewardBoxAnimation> boxAnimator;
        Ref<RewardInfoView> rewardView;
    };
    explicit RewardBox(View view) : view_(std::move(view)) {}

    void Show() override { GetNode().SetActive(true); }
    void Hide() override { GetNode().SetActive(false); }
    bool isActive() const override { return !isOpened_; }

    void ListenClick(Callback<RewardBox&> onOpened) { onOpened_ = std::move(onOpened); }
    void OnClick() { TryOpen(); }
    // Asks the listener to open it, unless it is open.
    void TryOpen();

    // Plays the opening, and leaves the box empty.
    void OpenBox(Action onComplete);
    void MakeBoxEmpty() { ChangeBoxOpenedView(true); }
    void ResetBox();

    void ShowReward(const BaseCombinedEconomyModel& reward) const { view_.rewardView->ShowReward(reward); }
    void HideReward() const { view_.rewardView->HideReward(); }

private:
    void ChangeBoxOpenedView(bool isOpened);

    View view_;
    Callback<RewardBox&> onOpened_;
    bool isOpened_ = false;
};

}  // namespace torvik
