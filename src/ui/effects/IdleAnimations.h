// Motion that a node keeps up by itself once it has started: a pulse, a rocking, and the staggered start of
// the animators beneath it.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {

// Swells by a tenth every few seconds.
class UIElementPulseAnimation final : public Component {
public:
    float flMinimumDelayBeforeFirstPulse = 3;
    float flMaximumDelayBeforeFirstPulse = 6.7F;
    float flStandardGapBetweenPulses = 4.5F;

private:
    void OnStarted() override { Run(Pulse()); }
    Task<> Pulse();
};

// Hides every node at or under its own that has an Animator, and then shows them one by one.
class OffsetAnimation final : public Component {
public:
    OffsetAnimation(float delay, float startDelay) : delay_(delay), startDelay_(startDelay) {}

private:
    void OnStarted() override { Run(StartInTurn()); }
    Task<> StartInTurn();

    float delay_;
    float startDelay_;
};

namespace Ondrix {

// Tips to one side and back, out of step with its neighbours.
class UIDancer final : public Component {
public:
    float floatUIDancerPeriod = 0.665F;
    float floatVibeAngle = 2.3F;
    float floatAngleMultiplier = 1;

private:
    void OnStarted() override { Run(Dance()); }
    Task<> Dance();
};

}  // namespace Ondrix
}  // namespace torvik
