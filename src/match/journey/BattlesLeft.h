// A battle that was entered and never reached its end, because the game closed on it or it was left, is
// settled once, as the lobby comes. A battle of the journey is the player's to play again from its start, and
// its fee is given back, since Play takes it again. One that the game server put together cannot be played
// again: the history gets a row for it as not finished, the count of battles moves past it, and its fee stays
// taken, accounted for by that row.
#pragma once

#include <optional>
#include <string>

namespace torvik {

// What to tell the player of the battle just settled; nothing when there was none.
std::optional<std::string> SettleBattleLeftUnfinished();

}  // namespace torvik
