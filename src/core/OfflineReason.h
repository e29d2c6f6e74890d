// Why the game cannot get through to its server, as the offline popup tells it.
#pragma once

#include <string>

#include "platform/services/ServerTrust.h"

namespace torvik {

struct OfflineReason {
    // Both are empty when it is the connection, which the popup tells in its own words.
    std::string header;
    std::string message;
};

// The server's certificate is not the one the game trusts, so nothing is sent to it. No waiting mends that.
bool IsServerRefused();

OfflineReason WhyOffline();
OfflineReason WhyRefused(const ServerTrust::Refusal& refusal);

}  // namespace torvik
