// Two doors that slam shut over the scene, outlast it, and slide open on the next one.
#pragma once

#include "engine/base/Callback.h"

namespace torvik {
class Node;
}

namespace torvik::scenes {

// Answers with what closes them. They are shut 1.3 seconds later.
Action AddDoors(Node& root);

}  // namespace torvik::scenes
