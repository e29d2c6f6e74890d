// Keeps the running routines and resumes each when its wait is over. Inside the engine only.
#pragma once

#include <coroutine>
#include <memory>
#include <vector>

#include "engine/async/Waits.h"
#include "engine/base/Object.h"

namespace torvik {

// One routine: a task with all the tasks it is awaiting.
struct Fiber {
    bool IsLive() const { return !ended && owner; }

    Ref<Object> owner;
    Task<> task;
    std::coroutine_handle<> parkedAt;
    Wait wait;
    std::uint64_t parkedInFrame = 0;
    bool ended = false;
};

class Scheduler {
public:
    Routine Start(Object& owner, Task<> task);
    void StopAllOf(const Object& owner);
    // Suspends the routine that is running.
    void Park(std::coroutine_handle<> at, Wait wait);

    void ResumeDue();
    void ResumeAtEndOfFrame();
    // Frees the routines that have ended or lost their owner.
    void Sweep();
    void Clear();

private:
    void Resume(Fiber& fiber);

    std::vector<std::shared_ptr<Fiber>> fibers_;
    Fiber* running_ = nullptr;
};

}  // namespace torvik
