#pragma once

#include "companions/solutions/SolutionsManager.h"

namespace torvik::scenes {

// A closed, full-screen review. Given a button to open it, it is the review of the last battle.
SolutionsManager& AddSolutionsPanel(Node& root, Ref<GameButton> triggerButton = {});

}  // namespace torvik::scenes
