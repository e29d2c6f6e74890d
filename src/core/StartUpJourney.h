// The journey as start-up and the connectivity watchdog see it: whether it has begun, and the two ways back
// into it. The journey's manager sits above core and is one; it registers itself with DI as such.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {

class StartUpJourney : public Component {
public:
    // The script is loaded and the start node chosen.
    virtual bool isReady() const = 0;
    virtual void GoToLobby() = 0;
    // Back to the splash, to run the start-up chain again.
    virtual void RetryStartUp() = 0;
};

}  // namespace torvik
