// The queue through which other threads hand work to the main thread, which drains it every frame.
#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "engine/scene/Component.h"

namespace torvik {

class MainThreadDispatcher final : public Component {
public:
    // From any thread.
    void Enqueue(Action action);

private:
    void OnCreated() override;
    void OnFrame() override;
    std::optional<Action> TakeNext();

    std::mutex mutex_;
    std::deque<Action> executionQueue_;
};

}  // namespace torvik
