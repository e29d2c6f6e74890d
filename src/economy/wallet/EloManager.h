// The rating is stored nowhere: it follows from the strength the player chose and their trophies.
#pragma once

#include "backend/protocol/Rating.h"

namespace torvik::EloManager {

int GetEloBaseLevel();

constexpr int GetEloDelta(int trophyDelta) {
    return RatingOfTrophies(trophyDelta);
}

inline int GetElo(int trophyCount) {
    return GetEloBaseLevel() + GetEloDelta(trophyCount);
}

}  // namespace torvik::EloManager
