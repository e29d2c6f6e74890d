/*
 * Runs routines cooperatively, each as a fiber that remembers where it is parked and what it waits
 * for. Start runs one up to its first wait, which calls Park; the two resume passes continue it
 * from there. Stopping only marks a fiber, and Sweep frees it later.
 */
#include "engine/async/Scheduler.h"

#include <algorithm>

#include "engine/base/Faults.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Time.h"

namespace torvik {
namespace {

// Frame times add up to a hair less than the round numbers that routines wait for.
constexpr double kTolerance = 1e-5;

bool IsDue(Fiber& fiber) {
    switch (fiber.wait.kind) {
        case Wait::Kind::GameTime: return Time::Now() + kTolerance >= fiber.wait.deadline;
        case Wait::Kind::RealTime: return Time::RealNow() + kTolerance >= fiber.wait.deadline;
        case Wait::Kind::EndOfFrame: return false;
        case Wait::Kind::Condition: break;
    }
    try {
        return fiber.wait.condition();
    } catch (...) {
        // A condition that throws ends its own routine and leaves the others running.
        fiber.ended = true;
        Faults::Report(std::current_exception());
        return false;
    }
}

}  // namespace

Routine Scheduler::Start(Object& owner, Task<> task) {
    const auto fiber = std::make_shared<Fiber>(Fiber{.owner = owner, .task = std::move(task)});
    // Only fetches the task's handle and runs nothing yet. The no-op caller makes the finished
    // task return to Resume.
    fiber->parkedAt = fiber->task.await_suspend(std::noop_coroutine());
    // Listed before it first runs, so that a StopAllOf during that run finds it.
    fibers_.push_back(fiber);
    Resume(*fiber);
    return Routine(fiber);
}

void Scheduler::StopAllOf(const Object& owner) {
    for (const auto& fiber : fibers_) {
        // Only marked, since the fiber may be the one running now or the list may be in the middle
        // of a resume pass.
        if (fiber->owner.Get() == &owner) fiber->ended = true;
    }
}

void Scheduler::Park(std::coroutine_handle<> at, Wait wait) {
    running_->parkedAt = at;
    running_->wait = std::move(wait);
    running_->parkedInFrame = Time::Frame();
}

void Scheduler::Resume(Fiber& fiber) {
    // A running routine may start another. Without restoring the outer one, its next Park would
    // not be recorded in its own fiber.
    Fiber* const outer = std::exchange(running_, &fiber);
    fiber.parkedAt.resume();
    running_ = outer;
    if (!fiber.task.await_ready()) return;
    fiber.ended = true;
    // await_resume rethrows what the routine threw, and this hands it to Faults.
    Faults::Contain([&] { fiber.task.await_resume(); });
}

// These loops go by index, since a routine may start others.
void Scheduler::ResumeDue() {
    const std::uint64_t frame = Time::Frame();
    for (std::size_t i = 0; i < fibers_.size(); ++i) {
        Fiber& fiber = *fibers_[i];
        // A routine parked in frame 12 is resumed here in frame 13 at the earliest, even if its
        // wait is already over.
        if (fiber.IsLive() && fiber.parkedInFrame != frame && IsDue(fiber)) Resume(fiber);
    }
}

void Scheduler::ResumeAtEndOfFrame() {
    // The count is taken once, so routines started during this pass are left for a later frame.
    for (std::size_t i = 0, count = fibers_.size(); i < count; ++i) {
        Fiber& fiber = *fibers_[i];
        if (fiber.IsLive() && fiber.wait.kind == Wait::Kind::EndOfFrame) Resume(fiber);
    }
}

void Scheduler::Sweep() {
    // A routine's locals are destroyed only once the list is whole again: their destructors may use it.
    std::vector<std::shared_ptr<Fiber>> ended;
    for (auto& fiber : fibers_) {
        // Moving the pointer out leaves a null in the list, which the erase below removes.
        if (!fiber->IsLive()) ended.push_back(std::move(fiber));
    }
    std::erase(fibers_, nullptr);
}

void Scheduler::Clear() {
    for (const auto& fiber : fibers_) fiber->ended = true;
    Sweep();
}

bool Routine::IsRunning() const {
    const auto fiber = fiber_.lock();
    return fiber && fiber->IsLive();
}

void Routine::Stop() const {
    if (const auto fiber = fiber_.lock()) fiber->ended = true;
}

}  // namespace torvik
