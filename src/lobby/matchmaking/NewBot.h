// The simulated opponent that matchmaking makes before every battle: a face from the cast and trophies from
// the player's arena.
#pragma once

namespace torvik::OndrixUtils {

// Needs the face lists, which BotListManager publishes.
void CreateNewBot();

}  // namespace torvik::OndrixUtils
