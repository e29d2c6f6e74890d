/*
 * Takes placeholder ads from load to close. Showing spends the loaded flag, and both kinds of ad
 * then meet in Show, which either reports a failure one frame later or puts up the screen and
 * starts the countdown. Reaching zero calls onWatched, while closing is reported separately,
 * whenever the player does it.
 */
#include "platform/desktop/standins/DesktopAdService.h"

#include <algorithm>

#include "engine/async/Waits.h"
#include "engine/base/Time.h"

namespace torvik::desktop {

bool DesktopAdService::HasSupply() const {
    return supply_ != Supply::None && (!tracksNetwork_ || network_.IsReachable());
}

void DesktopAdService::ShowRewardedVideo(std::string_view) {
    // The exchange comes first, so the load is spent even when there is no supply.
    const bool isAvailable = std::exchange(hasVideo_, false) && HasSupply();
    Show(isAvailable, listener_.onRewarded, listener_.onRewardedClosed, listener_.onRewardedShowFailed);
}

void DesktopAdService::ShowInterstitial() {
    const bool isAvailable = std::exchange(hasInterstitial_, false) && HasSupply();
    Show(isAvailable, {}, listener_.onInterstitialClosed, listener_.onInterstitialFailed);
}

void DesktopAdService::Show(bool isAvailable, Action onWatched, Action onClosed,
                            Callback<const Error&> onFailed) {
    if (!isAvailable || supply_ == Supply::FailsToShow) {
        Run([onFailed]() -> Task<> {
            co_await NextFrame();
            onFailed({1, "There is no ad to show"});
        });
        return;
    }
    // Stopping first keeps an ad that is closed early from reaching onWatched.
    const Action close{this, [this, onClosed] {
                           countdown_.Stop();
                           onClosed();
                       }};
    countdown_.Stop();
    countdown_ = Run(CountDown(screen_(kSeconds, close), std::move(onWatched)));
}

Task<> DesktopAdService::CountDown(Callback<float> showSecondsLeft, Action onWatched) {
    // Frames of 0.5 seconds take ten rounds; a paused one shows the same number again.
    for (float left = kSeconds; left > 0;) {
        co_await NextFrame();
        if (!isPaused_) left = std::max(0.0F, left - Time::RealDelta());
        showSecondsLeft(left);
    }
    onWatched();
}

}  // namespace torvik::desktop
