#pragma once

#include "engine/scene/Node.h"

namespace torvik::scenes {

// Fills the lobby's panel of that tab.
void BuildLeagueTab(Node& panel);

}  // namespace torvik::scenes
