// The player's answer to how strong they are, as the cloud files wait on it before they are fetched again.
// The strength chooser sits above core and is one; it registers itself with DI as such.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {

class ExpertiseChoice : public Component {
public:
    // Answered, now or on an earlier run.
    virtual bool isReady() const = 0;
};

}  // namespace torvik
