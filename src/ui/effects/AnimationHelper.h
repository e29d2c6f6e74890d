// Passing on the end of an animation to those who wait for it.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace torvik {

class IAnimationHelper : public Component {
public:
    virtual void ListenComplete(Action listener) = 0;
};

// Listens to the Animator of its node, if there is one.
class AnimationHelper final : public IAnimationHelper {
public:
    struct Settings {
        // The state whose end counts; any, if empty.
        std::string state;
        bool destroyOnFinish = false;
        bool disableOnComplete = false;
    };

    AnimationHelper() = default;
    explicit AnimationHelper(Settings settings) : settings_(std::move(settings)) {}

    void ListenComplete(Action listener) override { onAnimationComplete_.Subscribe(std::move(listener)); }
    void OnAnimationFinish();
    void DestroyAnim() { GetNode().Destroy(); }

private:
    void OnCreated() override;

    Settings settings_;
    Event<> onAnimationComplete_;
};

}  // namespace torvik
