/*
 * Turns the Animator's end of a state into one event, then removes or hides the node if the
 * settings ask for it.
 */
#include "ui/effects/AnimationHelper.h"

#include "engine/effects/Animator.h"

namespace torvik {

void AnimationHelper::OnCreated() {
    const auto animator = GetNode().Get<Animator>();
    if (!animator) return;
    animator->onFinished.Subscribe(this, [this](const std::string& state) {
        if (settings_.state.empty() || state == settings_.state) OnAnimationFinish();
    });
}

void AnimationHelper::OnAnimationFinish() {
    onAnimationComplete_.Raise();
    // Listeners have been told before this point, and destroying wins if both settings are on.
    if (settings_.destroyOnFinish) {
        DestroyAnim();
    } else if (settings_.disableOnComplete) {
        GetNode().SetActive(false);
    }
}

}  // namespace torvik
