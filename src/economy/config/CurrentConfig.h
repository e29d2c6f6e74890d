// The economy's files as they were last read. They throw before their holders exist.
#pragma once

#include "core/DI.h"
#include "economy/config/ServerEconomyManager.h"

namespace torvik {

inline const ServerEconomyModel& EconomyFile() {
    return DI::di().serverEconomyManager->ecoModel();
}

inline const ServerMilestoneModel& MilestoneFile() {
    return DI::di().serverEconomyManager->milestoneModel();
}

}  // namespace torvik
