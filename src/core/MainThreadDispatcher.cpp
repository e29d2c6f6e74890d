#include "core/MainThreadDispatcher.h"

#include "core/DI.h"
#include "engine/base/Faults.h"

namespace torvik {

void MainThreadDispatcher::OnCreated() {
    if (DI::di().mainThreadDispatcher) return GetNode().Destroy();
    DI::di().mainThreadDispatcher = this;
}

void MainThreadDispatcher::Enqueue(Action action) {
    const std::scoped_lock lock(mutex_);
    executionQueue_.push_back(std::move(action));
}

// The lock is not held while an action runs, so it may queue another.
void MainThreadDispatcher::OnFrame() {
    while (const auto action = TakeNext()) Faults::Contain(*action);
}

std::optional<Action> MainThreadDispatcher::TakeNext() {
    const std::scoped_lock lock(mutex_);
    if (executionQueue_.empty()) return std::nullopt;
    Action action = std::move(executionQueue_.front());
    executionQueue_.pop_front();
    return action;
}

}  // namespace torvik
