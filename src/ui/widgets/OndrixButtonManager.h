// A button of the story scenes. It comes into view after a delay, plays the click sound and can be
// emphasised. Its node holds the Button and an Animator with the state kIntroAnimation.
#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

namespace torvik {

class OndrixButtonManager final : public Component {
public:
    static constexpr auto kIntroAnimation = "ButtonIntroAnimations";

    struct View {
        Ref<Node> goEmphasisGraphic;
        Sprite spriteOnEmphasis;
        float flDelayToAppear = 1.5F;
    };

    explicit OndrixButtonManager(View view) : view_(std::move(view)) {}

    void Emphasize();

private:
    void OnStarted() override;
    Task<> WaitForABitAndAppear();
    Task<> ShowEmphasisGraphic();

    View view_;
    bool boolHasButtonAppearedAlready_ = false;
};

}  // namespace torvik
