// New accounts from one address: a day's worth at once, then a steady trickle, so that nobody can fill the
// disk with throwaway accounts. A caller in the same process has no address and is not rationed.
#pragma once

#include <string>
#include <unordered_map>

#include "support/Clock.h"

namespace torvik::backend {

class SignUpRation {
public:
    explicit SignUpRation(int perHour);

    // Takes one for `address`, or refuses with a 429 that says when to try again.
    void Take(const std::string& address, UtcTime now);

private:
    void Forget(UtcTime now);

    int perHour_;
    TimeSpan interval_;
    // When each address will have its whole allowance again, less one interval; gone once that has passed.
    std::unordered_map<std::string, UtcTime> spentUntil_;
    std::size_t forgetAt_ = 1024;
};

}  // namespace torvik::backend
