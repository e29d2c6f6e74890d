/*
 * Maps an unshown badge change to JSON; the field names are the keys in the save.
 */
#include "lobby/progression/badges/BadgeViewUpdateModel.h"

#include "support/Json.h"

namespace torvik {

TORVIK_JSON_FIELDS(BadgeViewUpdateModel, updateId, newTrophyCount, prevTrophyCount, newPercentage,
                   prevPercentage, newBadge, prevBadge, isBadgeChanged, freshBadgeUnlocked);

}  // namespace torvik
