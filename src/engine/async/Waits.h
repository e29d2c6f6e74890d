// What a routine can wait for: `co_await Seconds(0.5F)`, a Future, another Task, a Routine or a Tween.
#pragma once

#include <coroutine>
#include <functional>

#include "engine/async/Routine.h"
#include "support/Future.h"

namespace torvik {

struct [[nodiscard]] Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame, Condition };

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> routine);
    void await_resume() const {}

    Kind kind = Kind::GameTime;
    double deadline = 0;
    std::function<bool()> condition;
};

// Timed waits last at least until the next frame.
Wait Seconds(float gameSeconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
// After this frame's callbacks, routines and tweens, before its destructions and scene loads.
Wait EndOfFrame();
// Tested at once, and then once a frame.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

Wait operator co_await(Routine routine);

template <class T>
auto operator co_await(Future<T> future) {
    struct Answer : Wait {
        T await_resume() const { return future.Get(); }
        Future<T> future;
    };
    return Answer{Until([future] { return future.IsReady(); }), future};
}

}  // namespace torvik
