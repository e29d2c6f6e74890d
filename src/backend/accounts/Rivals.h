// Bots that fill the boards of a backend that serves one player, as the other players of a hosted game
// would. Every week each league gets its own cast, stronger the higher the league, whose scores grow through
// the week win by win; the world board gets a cast that starts each week around the viewer's standing, and
// holds the viewer's league rivals too. A rival is one person on both boards, with one trophy count and the
// arena that it reaches. All of it follows from a salt, the week and the clock, so a run with a seed repeats.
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
    // On the board asked for. When it last gained, in the clock's units: of two equal scores the earlier
    // ranks higher.
    std::int64_t score = 0;
    std::int64_t reached = 0;
    // One person: the same on every board.
    std::int64_t trophies = 0;
    int arena = -1;  // from 0; -1 for the viewer's
};

// Whose boards they are. `number` tells one player's world from another's; `held` is what the player held
// when the week began.
struct Viewer {
    std::int64_t number = 0;
    std::size_t league = 0;
    std::int64_t held = 0;
};

class Rivals {
public:
    Rivals(RivalShape shape, std::uint64_t salt) : shape_(std::move(shape)), salt_(salt) {}

    // By trophies gained in `week`, as they stand at `now`, which for a week that is over is its end. What
    // they hold follows from the viewer's trophies; their gains follow from nobody's.
    std::vector<Rival> League(std::size_t league, std::int64_t week, const Viewer& viewer, UtcTime now) const;
    // By trophies held: a cast of its own around the viewer, and the rivals of the viewer's league.
    std::vector<Rival> World(const Viewer& viewer, UtcTime now) const;

    // Every name that a rival may have, which no player may take.
    static std::vector<std::string> Names();
    // Its owner id on the boards.
    static std::string IdOf(const std::string& name) { return "bot:" + name; }

private:
    std::vector<std::size_t> Cast(std::uint64_t draw, int count) const;
    std::int64_t HeldAtStart(std::size_t bot, const Viewer& viewer, std::int64_t week) const;
    int ArenaOf(std::int64_t trophies) const;

    RivalShape shape_;
    std::uint64_t salt_;
};

}  // namespace torvik::backend
