/*
 * Counts each reported exception in process state, then rethrows it on the spot to find out
 * whether it has a message to log.
 */
#include "engine/base/Faults.h"

#include "engine/base/ProcessState.h"
#include "support/Log.h"

namespace torvik::Faults {
namespace {

struct Tally {
    int count = 0;
};

}  // namespace

// `fault` must hold an exception; rethrowing a null one is undefined.
void Report(const std::exception_ptr& fault) {
    ++ProcessState<Tally>().count;
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& exception) {
        Log::Write(Log::Level::Exception, exception.what());
    } catch (...) {
        Log::Write(Log::Level::Exception, "An exception of an unknown kind");
    }
}

int Count() {
    return ProcessState<Tally>().count;
}

}  // namespace torvik::Faults
