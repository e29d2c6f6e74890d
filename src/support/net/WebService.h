// Something that answers requests and talks over sockets, without knowing what carries them. All its calls
// come from one thread, and none may throw.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "support/net/Http.h"

namespace torvik {

// Callers send little. A longer body is refused, and a longer socket message closes the socket.
inline constexpr std::size_t kMaxRequestBytes = 8192;

// The far end of a socket. Neither call comes back into the service before it returns.
class SocketPeer {
public:
    virtual ~SocketPeer() = default;
    virtual void Send(std::string text) = 0;
    virtual void Close() = 0;
};

class WebService {
public:
    virtual ~WebService() = default;

    virtual HttpReply Handle(const HttpRequest& request) = 0;

    // The socket is let in if the reply's status is OK. The service may use `peer` until it hears
    // SocketClosed.
    virtual HttpReply OpenSocket(const HttpRequest& request, SocketPeer& peer) = 0;
    virtual void Receive(const SocketPeer& peer, std::string_view text) = 0;
    virtual void SocketClosed(const SocketPeer& peer) = 0;

    // Does what has fallen due. Called many times a second.
    virtual void Tick() = 0;
};

}  // namespace torvik
