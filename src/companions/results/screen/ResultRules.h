// The numbers and texts of the result screen.
#pragma once

#include <string>
#include <string_view>

#include "core/results/MatchStatsData.h"

namespace torvik::ResultRules {

// The rating before the battle and, in one of the two colours (eight hex digits), its change. It is markup.
std::string RatingLine(int oldElo, int newElo, std::string_view upgradeColor,
                       std::string_view downgradeColor);

// One frame of a score's count-up: a tenth of the way, and all of it once little is left.
float NextShownScore(float shown, int target);

// The id of the ad that is offered after that outcome.
std::string AdIdFor(MatchStatsData::Outcome outcome);

}  // namespace torvik::ResultRules
