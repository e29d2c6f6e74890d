// The base of whatever can own routines, tweens and handlers: nodes, components and long-lived services.
// When an Object goes, all that it owns is dropped and every Ref to it reads as absent.
#pragma once

#include <concepts>
#include <memory>

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/base/Ref.h"

namespace torvik {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    // Runs the task at once, up to its first wait. It goes on until it ends, throws or is stopped, or this
    // object is destroyed. Hiding a node does not stop its routines.
    Routine Run(Task<> task);

    // The same for a coroutine lambda, which is kept alive with its captures while it runs.
    template <std::invocable Body>
    Routine Run(Body body) {
        return Run(Keep(std::move(body)));
    }

    // A routine that stops itself runs on to its next wait.
    void StopRoutines();

    std::shared_ptr<const bool> Liveness() const { return alive_; }

protected:
    void Expire() { *alive_ = false; }

private:
    template <class Body>
    static Task<> Keep(Body body) {
        co_await body();
    }

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace torvik
