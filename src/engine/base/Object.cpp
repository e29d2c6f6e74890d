/*
 * Passes routines to the process's one Scheduler, looked up at each call, so both need an existing
 * Engine.
 */
#include "engine/base/Object.h"

#include "engine/async/Scheduler.h"
#include "engine/base/ProcessState.h"

namespace torvik {

Routine Object::Run(Task<> task) {
    return ProcessState<Scheduler>().Start(*this, std::move(task));
}

void Object::StopRoutines() {
    ProcessState<Scheduler>().StopAllOf(*this);
}

}  // namespace torvik
