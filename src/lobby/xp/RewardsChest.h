// A chest that bursts open at a tap and then asks for the XP screen. It grants nothing itself.
#pragma once

#include "engine/input/Button.h"

namespace torvik {

class RewardsChest final : public Component {
public:
    struct View {
        Ref<Button> button;
        Ref<Node> goChestOpenParticleSystem;
        Ref<Node> goChestImage;
        Ref<Node> goChestShadowImage;
    };

    explicit RewardsChest(View view) : view_(std::move(view)) {}

private:
    void OnStarted() override;
    Task<> Open();

    View view_;
};

}  // namespace torvik
