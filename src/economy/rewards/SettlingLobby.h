// The lobby's scene as the rewards that wait for it see it. It sits above them, so they find it by this.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {

class SettlingLobby : public Component {
public:
    // The entry sequence is over, its league claim answered, and the player is not on the way to a battle.
    virtual bool IsSettled() const = 0;
};

}  // namespace torvik
