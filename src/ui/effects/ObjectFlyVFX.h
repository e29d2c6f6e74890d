// A stream of small pictures that fly, one after another, from around one point of the world to another.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace torvik {

// One flyer: it moves its own node.
class FlyAnimator final : public Component {
public:
    explicit FlyAnimator(float duration = 0.5F, Ease ease = Ease::InOutSine)
        : duration_(duration), ease_(ease) {}

    float Duration() const { return duration_; }
    void Fly(Vec2 endPoint, Action onComplete);

private:
    float duration_;
    Ease ease_;
};

// The flyers are children of its node, made once and reused by every flight.
class ObjectFlyVFX final : public Component {
public:
    struct Settings {
        // Gives a new flyer's node its looks.
        std::function<void(Node&)> flyAnimationPrefab;
        float duration = 0.5F;
        Ease ease = Ease::InOutSine;
        // Only adds to the reported duration.
        float spawnInterval = 0;
        // The time between two flyers; shorter than `duration`.
        float spawnToFlyInterval = 0.05F;
        // How far each flyer's start may lie from the previous one's, along each axis.
        float maxSourceOffset = 20;
    };

    explicit ObjectFlyVFX(Settings settings) : settings_(std::move(settings)) {}

    void Setup(int count);
    // The callbacks replace those of an earlier flight.
    void StartFlying(Vec2 origin, Vec2 destination, Action onCompleted = {}, Action onEachCompleted = {});
    // Flyers in the air go on unseen, so their flight still completes.
    void StopFlying();
    float CalculateVFXDuration() const;

private:
    Task<> LaunchInTurn(Vec2 start, Vec2 destination);
    void OnEachFlyCompleted();
    void HideFlyers();

    Settings settings_;
    std::vector<Ref<FlyAnimator>> pool_;
    Action onFlyComplete_;
    Action onEachFlyComplete_;
    int activeFlies_ = 0;
};

}  // namespace torvik
