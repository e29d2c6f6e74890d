// A request and its reply as plain values, the same whether they cross a network or a function call.
#pragma once

#include <cstdint>
#include <string>

namespace torvik {

struct HttpRequest {
    std::uint16_t port = 0;
    std::string caller;  // the address it came from; empty in-process
    std::string target;  // path and query
    std::string body;    // makes it a POST
    std::string key;     // the X-Server-Key header
    std::string token;   // the bearer token
    std::string locale;  // the Accept-Language header
};

struct HttpReply {
    int status = 200;
    std::string body;
};

namespace HttpStatus {
inline constexpr int kOk = 200;
inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;
inline constexpr int kForbidden = 403;
inline constexpr int kNotFound = 404;
inline constexpr int kTooLarge = 413;
inline constexpr int kTooManyRequests = 429;
inline constexpr int kInternalError = 500;
inline constexpr int kServiceUnavailable = 503;
}  // namespace HttpStatus

}  // namespace torvik
