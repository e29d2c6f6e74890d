// The scene "Init". Its first load makes the splash and every service that lasts as long as the process;
// later loads, after a failed start-up, only bring the splash back.
#pragma once

#include "engine/scene/Node.h"

namespace torvik::scenes {

void BuildInitScene(Node& root);

}  // namespace torvik::scenes
