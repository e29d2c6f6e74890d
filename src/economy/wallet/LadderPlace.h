// The player's place on the trophy ladder, as the wallet reads it to cut a battle's gain. The lobby's
// progression system keeps it; it sits above the economy and registers itself with DI as such.
#pragma once

#include "core/util/Containers.h"
#include "engine/scene/Component.h"

namespace torvik {

class LadderPlace : public Component {
public:
    // Arenas reached, and sub-milestones reached in the current one.
    virtual DataPair<int, int> Progress() const = 0;
};

}  // namespace torvik
