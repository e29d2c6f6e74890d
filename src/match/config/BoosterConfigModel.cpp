/*
 * Names the settings that take part in JSON, so one added to the struct must be listed here too.
 */
#include "match/config/BoosterConfigModel.h"

#include "support/Json.h"

namespace torvik {

TORVIK_JSON_FIELDS(BoosterConfigModel, hintcoolDownTime, opponentProbability, hintUnlockedAtArena,
                   retryCoolDownTime, retryUnlockedAtArena, extraTimeUnlockedAtArena,
                   retryOpponentProbability, extraTimeDelay, enableExtraTimeAtLast,
                   lowTimeLeftWarningShowAtLast);

}  // namespace torvik
