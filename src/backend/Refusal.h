// Thrown anywhere in the backend to turn the current request down. The caller gets the status and the
// message.
#pragma once

#include <stdexcept>
#include <string>

#include "support/net/Http.h"

namespace torvik::backend {

class Refusal : public std::runtime_error {
public:
    Refusal(int status, const std::string& message) : std::runtime_error(message), status_(status) {}

    int Status() const { return status_; }

private:
    int status_;
};

// Refuses with `status` unless `condition` holds.
inline void Require(bool condition, int status, const char* message) {
    if (!condition) throw Refusal(status, message);
}

}  // namespace torvik::backend
