// Why a call to an outside service failed. Futures of the service clients are rejected with it.
#pragma once

#include <stdexcept>
#include <string>

namespace torvik {

class ServiceError : public std::runtime_error {
public:
    // `status` is the HTTP status of the service's error reply, or 0 when no reply came.
    ServiceError(int status, const std::string& message) : std::runtime_error(message), status_(status) {}

    int Status() const { return status_; }
    // The service was reached and said no, as opposed to a lost connection or a time-out.
    bool IsErrorReply() const { return status_ != 0; }
    // The session is not, or no longer, accepted.
    bool IsUnauthorized() const { return status_ == 401; }

private:
    int status_;
};

}  // namespace torvik
