// Plain GET requests, for the time service, the chess-move server and the country look-up.
#pragma once

#include <chrono>
#include <string>

#include "support/Clock.h"
#include "support/Future.h"

namespace torvik {

struct HttpResponse {
    int status = 0;  // 0 when no reply came
    std::string body;
    // What went wrong, for the log: "ConnectionError", "Timeout" or "ProtocolError". Empty on success.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

class HttpClient {
public:
    static constexpr TimeSpan kDefaultTimeout = std::chrono::seconds(10);

    virtual ~HttpClient() = default;

    // `url` is "http://host:port/path?query", its values percent-encoded (support/Url.h). The future is never
    // rejected: a failure is a response too.
    virtual Future<HttpResponse> Get(const std::string& url, TimeSpan timeout = kDefaultTimeout) = 0;
};

}  // namespace torvik
