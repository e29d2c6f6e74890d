// An exception ends the callback or routine that threw it: it is logged and counted, and the frame goes on.
#pragma once

#include <exception>

namespace torvik::Faults {

void Report(const std::exception_ptr& fault);

// How many have reached the frame loop since the start.
int Count();

template <class Work>
void Contain(Work&& work) {
    try {
        work();
    } catch (...) {
        Report(std::current_exception());
    }
}

}  // namespace torvik::Faults
