/*
 * Builds the waits that routines use and parks the waiting routine with the scheduler. Deadlines
 * are absolute and count from the making of the wait, not from its `co_await`.
 */
#include "engine/async/Waits.h"

#include "engine/async/Scheduler.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Time.h"

namespace torvik {

void Wait::await_suspend(std::coroutine_handle<> routine) {
    ProcessState<Scheduler>().Park(routine, *this);
}

Wait Seconds(float gameSeconds) {
    return {Wait::Kind::GameTime, Time::Now() + gameSeconds};
}
Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, Time::RealNow() + seconds};
}
Wait NextFrame() {
    // Due at once, but the scheduler passes over a routine in the frame in which it parked.
    return RealSeconds(0);
}
Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

Wait operator co_await(Routine routine) {
    return Until([routine = std::move(routine)] { return !routine.IsRunning(); });
}

}  // namespace torvik
