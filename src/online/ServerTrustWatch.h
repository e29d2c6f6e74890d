// Tells the player, once a run, that the server's certificate is not the one the game trusts, and so why
// nothing online works.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {

class ServerTrustWatch final : public Component {
private:
    void OnStarted() override { Run(Watch()); }
    Task<> Watch();
};

}  // namespace torvik
