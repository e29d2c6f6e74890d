/*
 * Plays the two animations as routines on their own node. The wiggle starts by itself if
 * playOnStart is set, while the zoom waits for a call and begins afresh each time.
 */
#include "ui/effects/Animatables.h"

#include <fmt/format.h>

#include "engine/tween/Tween.h"
#include "support/Log.h"

namespace torvik {
namespace {

// With the default delay of 3 seconds this makes 303 seconds of wiggling.
constexpr int kWiggles = 101;

}  // namespace

void UIElementWiggleAnimation::OnStarted() {
    if (playOnStart) DoAnimation();
}

Task<> UIElementWiggleAnimation::Wiggle(float degrees) {
    const tween::Shake shake{.strength = degrees, .vibrato = 5, .randomness = 0, .fadeOut = false};
    for (int wiggle = 0; wiggle < kWiggles; ++wiggle) {
        tween::ShakeRotation(GetNode(), flWiggleDuration, shake).SetEase(Ease::OutSine);
        // The shake is not awaited, so the delay runs from its start: 1.5 seconds of motion, then
        // 1.5 of rest by default.
        co_await Seconds(flDelayBetweenWiggles);
    }
}

void ScaleZoomAnimation::DoAnimation() {
    Log::Info(
        fmt::format("DoAnimation :: ScaleZoomAnimation duration {} scaleMultiplier {} objectTransform {}",
                    duration, scaleMultiplier, GetNode().Name()));
    // An earlier zoom must end before the new one runs, or it would go on scaling the node and
    // hide it midway.
    StopRoutines();
    tween::Kill(GetNode());
    Run(Zoom());
}

Task<> ScaleZoomAnimation::Zoom() {
    GetNode().SetActive(true);
    co_await tween::Scale(GetNode(), scaleMultiplier, duration).SetEase(Ease::OutSine);
    co_await tween::Scale(GetNode(), 1.0F, duration).SetEase(Ease::OutBounce);
    GetNode().SetActive(false);
}

}  // namespace torvik
