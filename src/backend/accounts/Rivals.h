// Bots that fill the boards of a backend that serves one player, as the other players of a hosted game
// would. Every week each league gets its own cast, stronger the higher the league, whose scores grow through
// the week win by win; the world board gets a cast that starts each week around the viewer's standing. All of
// it follows from a salt, the week and the clock, so a run with a seed repeats.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/Clock.h"
#include "support/JsonFwd.h"

namespace torvik::backend {

// How strong the casts are, from the content folder.
struct RivalShape {
    int leagueRivals = 9;
    // Fewest and most wins in a week, for each league from the lowest up.
    std::vector<std::array<int, 2>> leagueWins;
    int worldRivals = 19;
    std::array<int, 2> worldWins{};
    // Trophies held below and above the viewer's at the start of the week.
    std::array<int, 2> worldSpread{};
    int trophiesPerWin = 20;
    // Not in the file: the trophies each arena needs, from the economy that the players get. Without them a
    // rival stands in the viewer's arena.
    std::vector<int> arenaNeeds;
};
TORVIK_JSON_RECORD(RivalShape);

struct Rival {
    std::string name;  // also its face
    std::string country;
    std::int64_t score = 0;
    // When it last gained, in the clock's units: of two equal scores the earlier ranks higher.
    std::int64_t reached = 0;
    int arena = -1;  // from 0; -1 for the viewer's
};

class Rivals {
public:
    Rivals(RivalShape shape, std::uint64_t salt) : shape_(std::move(shape)), salt_(salt) {}

    // As they stand at `now`, which for a week that is over is its end.
    std::vector<Rival> League(std::size_t league, std::int64_t week, UtcTime now) const;
    // `viewer` tells one player's cast from another's; `held` is what the viewer held when the week began.
    std::vector<Rival> World(std::int64_t viewer, std::int64_t held, UtcTime now) const;

private:
    std::vector<Rival> Cast(std::uint64_t draw, int count) const;

    RivalShape shape_;
    std::uint64_t salt_;
};

}  // namespace torvik::backend
