// Tells the player, once a run, that the server's certificate is not the one the game trusts, and so why
// nothing online works.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/services/ServerTrust.h"

namespace torvik {

// What the player is told of a refused certificate, and what to do about it.
std::string ExplainRefusal(const ServerTrust::Refusal& refusal);

class ServerTrustWatch final : public Component {
private:
    void OnStarted() override { Run(Watch()); }
    Task<> Watch();
};

}  // namespace torvik
