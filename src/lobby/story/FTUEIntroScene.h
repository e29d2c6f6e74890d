// A short animated welcome. It hands over to the journey, once, when its animation ends or the player has
// asked often enough to skip it.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {
namespace Ondrix {

class FTUEIntroScene final : public Component {
public:
    struct View {
        Ref<Node> goPulseAnimation;
        float ftueFinishDelay = 2.5F;
        int ftueSkipcount = 1;
    };

    explicit FTUEIntroScene(View view) : view_(std::move(view)) {}

    void OnAimationDone() { FinishFTUE(false); }
    void OnFtueSkipRequest();
    // For a scene whose animation might never report its end.
    Task<> WaitAndTransitionOutOfScene();

private:
    void OnStarted() override;
    Task<> WaitAndStartPulsingAnimation() const;
    void FinishFTUE(bool force);
    Task<> FinishFTUEFlow(bool instant);
    void HandOver();

    View view_;
    int ftueSkipRequest_ = 0;
    bool isFinishing_ = false;
    bool hasHandedOver_ = false;
};

}  // namespace Ondrix

using Ondrix::FTUEIntroScene;

}  // namespace torvik
