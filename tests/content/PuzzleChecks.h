// What every shipped puzzle must satisfy, whether it stands in the bank or in a journey.
#pragma once

#include "match/journey/script/ScriptFwd.h"

namespace torvik {

// Audits the node's lists against the rules, then wins it through the game's own reader and replies.
void ExpectTruthful(const PropertyCollection& node);

}  // namespace torvik
