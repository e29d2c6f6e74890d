// A change of the badge ladder that has not been shown yet, as a save may hold it.
#pragma once

#include <string>

#include "support/JsonFwd.h"

namespace torvik {

struct BadgeViewUpdateModel {
    std::string updateId;
    int newTrophyCount = 0;
    int prevTrophyCount = 0;
    float newPercentage = 0;
    float prevPercentage = 0;
    std::string newBadge;
    std::string prevBadge;
    bool isBadgeChanged = false;
    bool freshBadgeUnlocked = false;
};
TORVIK_JSON_RECORD(BadgeViewUpdateModel);

}  // namespace torvik
