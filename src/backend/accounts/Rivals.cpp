/*
 * Computes rivals from the bot cast without storing them: each choice, win and trophy count
 * follows from the salt and inputs such as league, week and viewer, so asking again gives the same
 * answer. League picks a cast and plays its week up to `now`; World takes the viewer's league
 * rivals, ranks them by trophies held and adds others chosen for that viewer. Changing a seed or
 * the order of draws changes the rivals in weeks already under way.
 */
#include "backend/accounts/Rivals.h"

#include <algorithm>

#include "backend/accounts/Week.h"
#include "backend/protocol/BotCast.h"
#include "support/Json.h"

namespace torvik::backend {

TORVIK_JSON_FIELDS(RivalShape, leagueRivals, leagueWins, worldRivals, worldWins, worldSpread, trophiesPerWin);

namespace {

// A small generator of its own, so that the same inputs give the same draws on every platform.
class Draws {
public:
    explicit Draws(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31U);
    }

    // From `low` to `high`, both included.
    std::int64_t Between(std::int64_t low, std::int64_t high) {
        // An empty or reversed range gives `low` and uses up no draw.
        if (high <= low) return low;
        return low + static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(high - low + 1));
    }

private:
    std::uint64_t state_;
};

// Feeds the inputs in one after another, so swapping `a` and `b` gives another seed. `kind` sits
// in the top byte and keeps the uses below, numbered 1 to 5, apart when their other inputs agree.
std::uint64_t Combine(std::uint64_t salt, std::uint64_t kind, std::int64_t a, std::int64_t b) {
    Draws draws(salt ^ (kind << 56U));
    draws = Draws(draws.Next() ^ static_cast<std::uint64_t>(a));
    draws = Draws(draws.Next() ^ static_cast<std::uint64_t>(b));
    return draws.Next();
}

std::int64_t Ticks(std::chrono::sys_seconds time) {
    return std::chrono::time_point_cast<TimeSpan>(time).time_since_epoch().count();
}

// Adds the wins of one week that have happened by `now`, each at a moment of its own.
void PlayTheWeek(Rival& rival, Draws& draws, int wins, int trophiesPerWin, std::int64_t week, UtcTime now) {
    const std::int64_t start = Ticks(EndOfWeek(week - 1));
    // The last tick that still belongs to the week; the next one starts the following week.
    const std::int64_t end = Ticks(EndOfWeek(week)) - 1;
    const std::int64_t until = std::min(end, now.time_since_epoch().count());
    for (int win = 0; win < wins; ++win) {
        const std::int64_t when = draws.Between(start, end);
        // The moment is drawn before it is judged, so a later `now` adds wins without shifting
        // earlier ones. Wins at 10, 70 and 40 seen at 50 count twice, with 40 as the moment
        // reached.
        if (when > until) continue;
        rival.score += trophiesPerWin;
        rival.reached = std::max(rival.reached, when);
    }
}

}  // namespace

std::vector<std::string> Rivals::Names() {
    std::vector<std::string> names;
    for (const CastBot& bot : kBotCast) names.emplace_back(bot.name);
    return names;
}

// Positions in the bot cast.
std::vector<std::size_t> Rivals::Cast(std::uint64_t draw, int count) const {
    std::vector<std::size_t> bots(kBotCast.size());
    for (std::size_t i = 0; i < bots.size(); ++i) bots[i] = i;
    Draws draws(draw);
    // A full shuffle whose front is then kept, so no bot appears twice, and a larger count extends
    // the same choice.
    for (std::size_t i = bots.size() - 1; i > 0; --i)
        std::swap(bots[i], bots[static_cast<std::size_t>(draws.Between(0, static_cast<std::int64_t>(i)))]);
    bots.resize(std::clamp<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), 0, bots.size()));
    return bots;
}

// Around what the viewer held, so that the world board has rivals to climb past.
std::int64_t Rivals::HeldAtStart(std::size_t bot, const Viewer& viewer, std::int64_t week) const {
    // League and World seed this alike, so a rival shows the same trophies on both boards for one
    // viewer and week. Week 5 and bot 7 give 5007, which stays distinct while positions are below
    // 1000.
    Draws draws(Combine(salt_, 4, viewer.number, week * 1000 + static_cast<std::int64_t>(bot)));
    return std::max<std::int64_t>(0,
                                  viewer.held + draws.Between(-shape_.worldSpread[0], shape_.worldSpread[1]));
}

// Without the arenas' needs, a rival stands in the viewer's arena.
int Rivals::ArenaOf(std::int64_t trophies) const {
    if (shape_.arenaNeeds.empty()) return -1;
    // Needs ascending order. With needs of 0, 100 and 300, both 100 and 150 trophies give arena 1.
    const auto reached = std::ranges::upper_bound(shape_.arenaNeeds, trophies) - shape_.arenaNeeds.begin();
    return std::max(static_cast<int>(reached) - 1, 0);
}

std::vector<Rival> Rivals::League(std::size_t league, std::int64_t week, const Viewer& viewer,
                                  UtcTime now) const {
    if (shape_.leagueWins.empty()) return {};
    // Leagues beyond the end of the list use its last entry.
    const auto [fewest, most] = shape_.leagueWins[std::min(league, shape_.leagueWins.size() - 1)];
    // The viewer is left out of this seed and the one for wins, so all viewers see the same rivals
    // with the same gains. The trophies held do depend on the viewer.
    const std::vector<std::size_t> bots =
        Cast(Combine(salt_, 1, static_cast<std::int64_t>(league), week), shape_.leagueRivals);
    std::vector<Rival> cast;
    for (std::size_t i = 0; i < bots.size(); ++i) {
        const CastBot& bot = kBotCast.at(bots[i]);
        Rival& rival =
            cast.emplace_back(Rival{.name = std::string(bot.name), .country = std::string(bot.country)});
        Draws draws(Combine(salt_, 2, static_cast<std::int64_t>(league * bots.size() + i), week));
        PlayTheWeek(rival, draws, static_cast<int>(draws.Between(fewest, most)), shape_.trophiesPerWin, week,
                    now);
        rival.trophies = HeldAtStart(bots[i], viewer, week) + rival.score;
        rival.arena = ArenaOf(rival.trophies);
    }
    return cast;
}

std::vector<Rival> Rivals::World(const Viewer& viewer, UtcTime now) const {
    const std::int64_t week = WeekOf(now);
    const std::int64_t start = Ticks(EndOfWeek(week - 1));
    std::vector<Rival> cast = League(viewer.league, week, viewer, now);
    for (Rival& rival : cast) {
        // From gains this week to trophies held, which is what the world board ranks.
        rival.score = rival.trophies;
        // A rival without a win still has 0 here and would otherwise come first in every tie.
        rival.reached = std::max(rival.reached, start);
    }
    // The week is left out of the seed, so a viewer keeps meeting the same bots from week to week.
    for (const std::size_t bot : Cast(Combine(salt_, 3, viewer.number, 0), shape_.worldRivals)) {
        const std::string name(kBotCast.at(bot).name);
        // A bot already present from the league is not added again, so fewer than `worldRivals`
        // may join.
        if (std::ranges::find(cast, name, &Rival::name) != cast.end()) continue;
        Rival& rival = cast.emplace_back(
            Rival{.name = name, .country = std::string(kBotCast.at(bot).country), .reached = start});
        Draws draws(Combine(salt_, 5, viewer.number, week * 1000 + static_cast<std::int64_t>(bot)));
        const auto wins = static_cast<int>(draws.Between(shape_.worldWins[0], shape_.worldWins[1]));
        PlayTheWeek(rival, draws, wins, shape_.trophiesPerWin, week, now);
        rival.trophies = HeldAtStart(bot, viewer, week) + rival.score;
        rival.score = rival.trophies;
        rival.arena = ArenaOf(rival.trophies);
    }
    return cast;
}

}  // namespace torvik::backend
