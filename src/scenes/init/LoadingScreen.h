// The curtain, with its joke, that falls when the journey leaves a scene for the lobby.
#pragma once

#include "engine/scene/Node.h"

namespace torvik::scenes {

// Returned switched off; the scene switches it on, and it then waits unseen for a transition.
Node& AddLoadingScreen(Node& root);

}  // namespace torvik::scenes
