// The illustrated pages that teach a newcomer the duel, moving, scoring and the boosters.
#pragma once

#include "engine/scene/Node.h"

namespace torvik::scenes {

void BuildTutorialScene(Node& root);

}  // namespace torvik::scenes
