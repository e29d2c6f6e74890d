// Whom the matchmaker may pair a player with: somebody of the same arena who is not much weaker, and the
// closer in rating the better.
#pragma once

#include "platform/services/GameServerTypes.h"

namespace torvik {

MatchmakerRequest MatchmakerRequestFor(int elo, int arena);

}  // namespace torvik
