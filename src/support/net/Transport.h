// The caller's way to a WebService. No call blocks: the caller numbers each request and socket, and collects
// what has arrived for them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/Clock.h"
#include "support/net/Http.h"

namespace torvik {

class ServerPins;

using CallId = std::uint64_t;

struct Arrival {
    enum class Kind {
        Opened,  // a socket was let in
        Text,    // on an open socket
        Reply,   // to a request, or to a socket that was not let in
        Closed,  // by the service, on purpose
        Lost,    // no connection could be made, or it broke
        TimedOut,
    };

    CallId id = 0;
    Kind kind = Kind::Lost;
    int status = 0;  // of a Reply
    std::string text;

    // Nothing more will come under this id.
    bool IsLast() const { return kind != Kind::Opened && kind != Kind::Text; }
};

class Transport {
public:
    virtual ~Transport() = default;

    virtual void Request(CallId id, HttpRequest request, TimeSpan timeout) = 0;
    virtual void Open(CallId id, HttpRequest request, TimeSpan timeout) = 0;
    virtual void Write(CallId id, std::string text) = 0;
    // What was written before still goes out.
    virtual void Close(CallId id) = 0;

    // In the order of arrival.
    virtual std::vector<Arrival> Collect() = 0;
};

// Real HTTP and WebSocket over TLS to `host`, on a thread of its own. A certificate that no authority vouches
// for under that name must be the one that `pins` holds for it, or the first.
std::unique_ptr<Transport> MakeWebTransport(std::string host, std::shared_ptr<ServerPins> pins);

}  // namespace torvik
