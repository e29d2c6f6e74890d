// The rating is stored nowhere: it follows from the strength the player chose and their trophies.
#pragma once

namespace torvik::EloManager {

int GetEloBaseLevel();

constexpr int GetEloDelta(int trophyDelta) {
    return trophyDelta / 2;
}

inline int GetElo(int trophyCount) {
    return GetEloBaseLevel() + GetEloDelta(trophyCount);
}

}  // namespace torvik::EloManager
