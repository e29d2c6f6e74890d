#pragma once

#include <memory>

namespace torvik {

struct Fiber;

// Names a running routine. Dropping the handle leaves the routine running; `co_await` waits for its end.
class Routine {
public:
    Routine() = default;
    explicit Routine(std::weak_ptr<Fiber> fiber) : fiber_(std::move(fiber)) {}

    bool IsRunning() const;
    // Does nothing once the routine has ended. One that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<Fiber> fiber_;
};

}  // namespace torvik
