/*
 * Works out a scroll position from three measured heights and moves the view there, at once or
 * frame by frame. RefreshValues must run before AutoScroll, as the ratios start at 0 and are not
 * measured again by it.
 */
#include "ui/layout/AutoScrollHelper.h"

#include "engine/base/Time.h"

namespace torvik {
namespace {

constexpr float kCloseEnough = 0.01F;

}  // namespace

void AutoScrollHelper::RefreshValues() {
    UpdateValues(view_.contentRect->Size().y, view_.fillerRect->Size().y, view_.viewPanelrect->Size().y);
    CalculateRatios();
}

void AutoScrollHelper::UpdateValues(float contentH, float progressH, float windowH) {
    contentHeight_ = contentH;
    progressHeight_ = progressH;
    windowHeight_ = windowH;
}

void AutoScrollHelper::CalculateRatios() {
    const float referenceRatio = contentHeight_ > 0 ? 1 / contentHeight_ : 0;
    progressRatio_ = (progressHeight_ + view_.progressOffset) * referenceRatio;
    windowRatio_ = windowHeight_ * referenceRatio;
}

float AutoScrollHelper::CalcNormalizedPosition() const {
    // With content 2000, filler 900, offset 100 and window 500, the ratios are 0.5 and 0.25;
    // positioning 0.5 gives 0.5 - 0.125 = 0.375.
    return Clamp01(progressRatio_ - windowRatio_ * Clamp01(view_.positioning));
}

void AutoScrollHelper::AutoScroll(bool animate, Action onComplete) {
    const float target = CalcNormalizedPosition();
    if (!animate) {
        view_.scrollView->SetNormalizedPosition(target);
        return;
    }
    scrollJob_.Stop();
    std::exchange(prevJobCallback_, {})();
    prevJobCallback_ = std::move(onComplete);
    scrollJob_ = Run(ScrollTo(target));
}

Task<> AutoScrollHelper::ScrollTo(float target) {
    // Kept here and not read back, so that it also ends on a list too short to scroll.
    float position = view_.scrollView->NormalizedPosition();
    // Each step covers a share of what is left, so the target is only approached; without the
    // tolerance the loop could run on. A speed of 0 never gets there.
    while (std::abs(position - target) > kCloseEnough) {
        co_await NextFrame();
        // At speed 0.5 and 60 frames a second, a twelfth of the distance. The clamp stops a long
        // frame from overshooting.
        position = Lerp(position, target, Clamp01(view_.speed * 10 * Time::Delta()));
        view_.scrollView->SetNormalizedPosition(position);
    }
    std::exchange(prevJobCallback_, {})();
}

}  // namespace torvik
