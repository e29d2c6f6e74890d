/*
 * Sets up the process-wide state and advances it frame by frame, in an order on which the scene
 * tree, input, routines and tweens depend.
 */
#include "engine/Engine.h"

#include "engine/Devices.h"
#include "engine/async/Scheduler.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/Projection.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Screen.h"
#include "engine/tween/TweenRunner.h"

namespace torvik {

Engine::Engine() : Engine(Setup{}) {}

Engine::Engine(const Setup& setup) {
    ProcessState<Devices>() = {setup.text, setup.audio};
    Random::Seed(setup.seed);
    Screen::Resize(setup.pixelSize);
}

Engine::~Engine() {
    // Cleared by hand while the rest of the process state still exists, since `state_` is
    // destroyed only after this body.
    ProcessState<SceneTree>().Clear();
    ProcessState<Scheduler>().Clear();
}

void Engine::Step(float realSeconds) {
    auto& tree = ProcessState<SceneTree>();
    auto& routines = ProcessState<Scheduler>();

    // Time moves first, so that deadlines are checked against this frame's clock.
    Time::Advance(realSeconds);
    tree.StartWaitingComponents();
    ProcessState<InputRouter>().Deliver();
    tree.RunFrames();
    routines.ResumeDue();
    ProcessState<TweenRunner>().Advance(Time::Delta());
    // After the tweens, so that a routine waiting for the end of the frame sees their new values.
    routines.ResumeAtEndOfFrame();
    tree.FinishFrame();
    routines.Sweep();
}

void Engine::StepFor(float seconds) {
    constexpr float kFramesPerSecond = 60;
    // Half a second gives 30 frames.
    for (long frames = std::max(1L, std::lround(seconds * kFramesPerSecond)); frames > 0; --frames)
        Step(1 / kFramesPerSecond);
}

void Engine::Draw(DrawList& list) const {
    Projection().Paint(list);
}

}  // namespace torvik
