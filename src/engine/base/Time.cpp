/*
 * Keeps the frame clock in process state; Advance moves it and the getters read what it left, so
 * times hold still between steps.
 */
#include "engine/base/Time.h"

#include "engine/base/ProcessState.h"

namespace torvik::Time {
namespace {

struct FrameClock {
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    std::uint64_t frame = 0;
    float scale = 1;
};

FrameClock& State() {
    return ProcessState<FrameClock>();
}

}  // namespace

float Delta() {
    return State().delta;
}
float RealDelta() {
    return State().realDelta;
}
double Now() {
    return State().now;
}
double RealNow() {
    return State().realNow;
}
std::uint64_t Frame() {
    return State().frame;
}
float Scale() {
    return State().scale;
}
void SetScale(float scale) {
    // Takes effect at the next Advance; the current delta stays.
    State().scale = scale;
}

void Advance(float realSeconds) {
    FrameClock& clock = State();
    clock.realDelta = realSeconds;
    // A step of 0.02 at scale 0.5 adds 0.01 to game time. At scale 0 game time stands still while
    // real time and the frame count go on.
    clock.delta = realSeconds * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
    ++clock.frame;
}

}  // namespace torvik::Time
