// The testers' cheat, time and information panels, behind two small tabs at the top edge of every scene.
#pragma once

#include "engine/scene/Node.h"

namespace torvik::scenes {

// In production they destroy themselves before the first picture.
void AddDeveloperPanels(Node& kept);

}  // namespace torvik::scenes
