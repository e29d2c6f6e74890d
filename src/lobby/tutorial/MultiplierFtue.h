// Stops one early battle for a moment, as its multiplier badge lands, to say what the badge means.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace torvik {

class AnimationHelper;
class TorvikMatchManager;

class MultiplierFtue final : public Component {
public:
    struct View {
        Ref<TorvikMatchManager> torvikManager;
        Ref<Node> ftuePanel;
        Ref<AnimationHelper> multiplierItem;
    };

    explicit MultiplierFtue(View view) : view_(std::move(view)) {}

private:
    void OnCreated() override;
    void OnDestroyed() override { Resume(); }
    void Trigger();
    void CheckFtueShowable();
    Task<> ShowFTUE();
    void Resume();

    View view_;
    // Held only while time stands still.
    std::optional<float> prevTimeScale_;
};

}  // namespace torvik
