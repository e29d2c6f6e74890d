// Puts a WebService behind real HTTP and WebSocket over TLS, on one thread. The size of a request, the time
// it may take, a socket's silence and backlog, and the number of connections are all bounded, and callers
// take turns.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "support/net/Certificates.h"
#include "support/net/WebService.h"

namespace torvik {

class WebServer {
public:
    // Listens at once, and speaks only TLS: sign-in tokens and a player's coins cross a network that others
    // share, and must arrive unread and unchanged. Throws when the address is not this machine's, a port is
    // taken, or the certificate or its key cannot be read.
    WebServer(WebService& service, const std::string& address, std::span<const std::uint16_t> ports,
              const CertificateFiles& certificate);
    ~WebServer();

    // Serves until it is stopped.
    void Run();
    // May be called from any thread.
    void Stop();
    // Makes an interrupt or a termination signal stop it.
    void StopOnSignal();

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
};

// Lets the process open as many connections as the system allows it, rather than the customary 1,024.
void RaiseOpenFileLimit();

}  // namespace torvik
