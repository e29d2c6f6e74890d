// The trophy road: every arena and its milestones beside a bar that the player climbs.
#pragma once

#include "engine/input/Button.h"
#include "lobby/ladder/MilestoneController.h"

namespace torvik::scenes {

struct LadderScreen {
    MilestoneController& controller;
    Button& close;
};
// It begins hidden.
LadderScreen AddLadderScreen(Node& root);

}  // namespace torvik::scenes
