/*
 * Lets a closed box report a tap and plays its opening on request. A tap only notifies the
 * listener; OpenBox runs the animation, and its end marks the box empty.
 */
#include "economy/daily/RewardBox.h"

namespace torvik {

void RewardBoxAnimation::OnCreated() {
    anim_->onFinished.Subscribe(this, [this](const std::string& state) {
        // The event names the state that ended, and another one, such as "Reset", must not count
        // as an opening.
        if (state == "Open") OnOpenAnimationFinish();
    });
}

void RewardBoxAnimation::PlayOpenBoxAnimation(Action onOpenAnimationEnd) {
    onOpenAnimationEnd_ = std::move(onOpenAnimationEnd);
    anim_->SetTrigger("Open");
}

void RewardBox::TryOpen() {
    if (!isOpened_) onOpened_(*this);
}

void RewardBox::OpenBox(Action onComplete) {
    view_.boxAnimator->PlayOpenBoxAnimation({this, [this, onComplete] {
                                                 view_.boxAnimator->ResetAnimation();
                                                 MakeBoxEmpty();
                                                 // Called last, so the listener finds the box already
                                                 // empty.
                                                 onComplete();
                                             }});
}

void RewardBox::ResetBox() {
    SetId(-1);
    ChangeBoxOpenedView(false);
}

void RewardBox::ChangeBoxOpenedView(bool isOpened) {
    isOpened_ = isOpened;
    view_.boxImage->SetSprite(isOpened ? view_.boxOpenSprite : view_.boxClosedSprite);
    view_.ribbonImage->SetActive(!isOpened);
    GetNode().IgnorePointer(isOpened);
}

}  // namespace torvik
