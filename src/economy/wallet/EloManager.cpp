/*
 * Turns the strength that the player chose into the base rating to which GetElo adds the trophies'
 * share.
 */
#include "economy/wallet/EloManager.h"

#include "core/DI.h"
#include "core/saving/ProgressSaver.h"

namespace torvik::EloManager {

int GetEloBaseLevel() {
    switch (DI::di().progressSaver->PlayerExpertise()) {
        case ExpertiseLevel::HARD: return 1800;
        case ExpertiseLevel::MEDIUM: return 1200;
        default: return 600;
    }
}

}  // namespace torvik::EloManager
