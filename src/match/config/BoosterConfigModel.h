// The booster configuration file. Times are seconds, and arenas are numbered from 1.
#pragma once

#include <vector>

#include "support/JsonFwd.h"

namespace torvik {

struct BoosterConfigModel {
    float hintcoolDownTime = 0;
    std::vector<float> opponentProbability;
    int hintUnlockedAtArena = 0;
    float retryCoolDownTime = 0;
    int retryUnlockedAtArena = 0;
    int extraTimeUnlockedAtArena = 0;
    std::vector<float> retryOpponentProbability;
    // What one use adds outside online battles.
    float extraTimeDelay = 10;
    // The values of the player's clock at which extra time becomes usable, and at which the clock warns.
    int enableExtraTimeAtLast = 5;
    int lowTimeLeftWarningShowAtLast = 3;
};
TORVIK_JSON_RECORD(BoosterConfigModel);

}  // namespace torvik
