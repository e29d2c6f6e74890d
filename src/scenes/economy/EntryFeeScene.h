// Both players' fees going into a battle's pot. No journey leads to it; it is loaded by name.
#pragma once

#include "engine/scene/Node.h"

namespace torvik::scenes {

void BuildEntryFeeScene(Node& root);

}  // namespace torvik::scenes
