// Animations of a node that are played on request: a repeated wiggle and a single zoom.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {

class IAnimatable : public Component {
public:
    virtual void DoAnimation() = 0;
    virtual void DoAnimation(float strength) = 0;
};

// Shakes about its centre every few seconds, for some minutes. The strength is the angle in degrees.
class UIElementWiggleAnimation final : public IAnimatable {
public:
    void DoAnimation() override { DoAnimation(flWiggleAngle); }
    void DoAnimation(float strength) override { Run(Wiggle(strength)); }

    float flDelayBetweenWiggles = 3;
    float flWiggleDuration = 1.5F;
    float flWiggleAngle = 25;
    bool playOnStart = true;

private:
    void OnStarted() override;
    Task<> Wiggle(float degrees);
};

// Shows its node, swells it, lets it bounce back and hides it again. It has no strength.
class ScaleZoomAnimation final : public IAnimatable {
public:
    void DoAnimation() override;
    void DoAnimation(float /*strength*/) override {}

    float scaleMultiplier = 1.2F;
    float duration = 0.5F;

private:
    Task<> Zoom();
};

}  // namespace torvik
