/*
 * Sends a pool of hidden child nodes from one point to another, a short wait apart. Setup must
 * fill the pool before StartFlying, whose routine launches the flyers and counts those in the air.
 * Each landing lowers that count, and the one that empties it ends the flight.
 */
#include "ui/effects/ObjectFlyVFX.h"

#include "engine/base/Random.h"
#include "engine/tween/Tween.h"

namespace torvik {

void FlyAnimator::Fly(Vec2 endPoint, Action onComplete) {
    tween::MoveWorld(GetNode(), endPoint, duration_).SetEase(ease_).OnComplete(std::move(onComplete));
}

void ObjectFlyVFX::Setup(int count) {
    for (int made = 0; made < count; ++made) {
        Node& flyer = GetNode().AddChild("flyer").SetActive(false);
        settings_.flyAnimationPrefab(flyer);
        pool_.emplace_back(flyer.Add<FlyAnimator>(settings_.duration, settings_.ease));
    }
}

void ObjectFlyVFX::StartFlying(Vec2 origin, Vec2 destination, Action onCompleted, Action onEachCompleted) {
    onFlyComplete_ = std::move(onCompleted);
    onEachFlyComplete_ = std::move(onEachCompleted);
    Run(LaunchInTurn(origin, destination));
}

void ObjectFlyVFX::StopFlying() {
    StopRoutines();
    HideFlyers();
}

float ObjectFlyVFX::CalculateVFXDuration() const {
    return settings_.spawnToFlyInterval + settings_.spawnInterval + settings_.duration;
}

Task<> ObjectFlyVFX::LaunchInTurn(Vec2 start, Vec2 destination) {
    const float offset = settings_.maxSourceOffset;
    // Walks a copy, so a Setup during the waits cannot upset the loop.
    for (const auto& flyer : std::vector(pool_)) {
        start += {Random::Cosmetic(-offset, offset), Random::Cosmetic(-offset, offset)};
        flyer->GetNode().SetActive(true).SetWorldPosition(start);
        co_await Seconds(settings_.spawnToFlyInterval);
        ++activeFlies_;
        flyer->Fly(destination, {this, &ObjectFlyVFX::OnEachFlyCompleted});
    }
}

void ObjectFlyVFX::OnEachFlyCompleted() {
    // The count stays above zero between launches only while a flight outlasts the interval, as
    // 0.5 against 0.05 seconds does. After StopFlying it starts from 0, so the first late landing
    // makes it -1 and completes the flight.
    if (--activeFlies_ <= 0) {
        HideFlyers();
        // Emptied before the call, so later landings cannot complete the same flight twice.
        std::exchange(onFlyComplete_, {})();
    }
    onEachFlyComplete_();
}

void ObjectFlyVFX::HideFlyers() {
    activeFlies_ = 0;
    for (const auto& flyer : pool_) flyer->GetNode().SetActive(false);
}

}  // namespace torvik
