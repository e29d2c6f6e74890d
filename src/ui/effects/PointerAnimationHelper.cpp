/*
 * Shows pointers one at a time from a routine, or all at once.
 */
#include "ui/effects/PointerAnimationHelper.h"

namespace torvik {

void PointerAnimationHelper::StartShowing() {
    DisableAll();
    if (view_.playSequential) Run(ShowInTurn());
}

void PointerAnimationHelper::SetAll(bool shown) {
    // Must come first, or a waiting sequence would wake later and change the pointers again.
    StopRoutines();
    for (const auto& pointer : view_.pointers) pointer->SetActive(shown);
}

Task<> PointerAnimationHelper::ShowInTurn() {
    for (int loop = 0; loop < view_.loops; ++loop) {
        for (const auto& pointer : view_.pointers) {
            pointer->SetActive(true);
            // Four pointers, two loops and 0.3 seconds each take 2.4 seconds.
            co_await Seconds(view_.cycleTime);
            pointer->SetActive(false);
        }
    }
}

}  // namespace torvik
