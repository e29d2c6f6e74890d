// The arena that a number of trophies reaches, whatever the unlock dates say.
#pragma once

#include <string>

#include "economy/config/ServerEconomyModel.h"

namespace torvik::MilestoneTracker {

// Empty when even the first arena needs more.
inline std::string GetCurrentMilestone(const ServerEconomyModel& economy, int trophies) {
    std::string reached;
    for (const BigMilestonesModel& arena : economy.bigMilestones) {
        if (arena.unlockNeeds.trophy > trophies) break;
        reached = arena.id;
    }
    return reached;
}

}  // namespace torvik::MilestoneTracker
