// Makes the Button of its node offer a battle against a friend, once the first battles are over.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {

class FriendlyButton final : public Component {
private:
    void OnStarted() override;
    void onClick();
};

}  // namespace torvik
