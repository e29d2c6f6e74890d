/*
 * Keeps nodes in motion with routines that OnStarted launches. The pulse and the dance loop
 * without end, while the staggered start runs through its animators once. Random waits and angles
 * keep neighbours from moving in step.
 */
#include "ui/effects/IdleAnimations.h"

#include "engine/base/Random.h"
#include "engine/effects/Animator.h"
#include "engine/tween/Tween.h"

namespace torvik {

Task<> UIElementPulseAnimation::Pulse() {
    const Vec2 defaultScale = GetNode().Scale();
    const float swellTime = defaultScale.y * 0.2F;
    // Drawn once, then waited for in every round and not just the first.
    const float delay = Random::Cosmetic(flMinimumDelayBeforeFirstPulse, flMaximumDelayBeforeFirstPulse);
    while (true) {
        co_await Seconds(delay);
        co_await tween::Scale(GetNode(), defaultScale.x * 1.1F, swellTime);
        co_await Seconds(0.3F);
        co_await tween::Scale(GetNode(), defaultScale.x, swellTime);
        co_await Seconds(flStandardGapBetweenPulses);
        // The node is already at this scale, so nothing visibly changes.
        co_await tween::Scale(GetNode(), defaultScale.x, defaultScale.y);
    }
}

Task<> OffsetAnimation::StartInTurn() {
    const auto controllers = GetNode().GetAllWithin<Animator>();
    for (const auto& controller : controllers) {
        controller->SetEnabled(false);
        controller->GetNode().SetActive(false);
    }
    co_await Seconds(startDelay_);
    for (const auto& controller : controllers) {
        // An animator may have gone during the waits; it is skipped without spending a delay.
        if (!controller) continue;
        controller->SetEnabled(true);
        controller->GetNode().SetActive(true);
        co_await Seconds(delay_);
    }
}

Task<> Ondrix::UIDancer::Dance() {
    float angle = Random::Cosmetic(floatVibeAngle / 2, floatVibeAngle);
    co_await Seconds(Random::Cosmetic(0, floatUIDancerPeriod));
    if (Random::Cosmetic(-1, 1) < 0) angle = -angle;
    while (true) {
        // Turns are relative, so flipping the sign undoes the last one: with 2 degrees the node
        // goes to -2, back to 0, and so on. Each turn takes half a period and rests for the other
        // half.
        angle = -angle;
        tween::RotateBy(GetNode(), angle * floatAngleMultiplier, floatUIDancerPeriod / 2)
            .SetEase(Ease::OutBack);
        co_await Seconds(floatUIDancerPeriod);
    }
}

}  // namespace torvik
