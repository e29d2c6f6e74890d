// What the game knows of its server's certificate, when it plays through a server.
#pragma once

#include <optional>
#include <string>

namespace torvik {

class ServerTrust {
public:
    // The certificate was not the one trusted for the host, so nothing was sent.
    struct Refusal {
        std::string host;
        std::string trusted;  // fingerprints, as a person compares them
        std::string offered;
        std::string pinsFile;  // where the trusted one is kept
    };

    virtual ~ServerTrust() = default;

    // As an invitation hands it on to a friend: empty when none is pinned.
    virtual std::string Fingerprint() const = 0;
    // A refusal since the last call.
    virtual std::optional<Refusal> TakeRefusal() = 0;
    // The refusal that still stands: until the server shows the trusted certificate again, or the player
    // has removed the one that was trusted.
    virtual std::optional<Refusal> StandingRefusal() const = 0;
};

}  // namespace torvik
