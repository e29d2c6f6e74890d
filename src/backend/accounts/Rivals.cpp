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
        if (high <= low) return low;
        return low + static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(high - low + 1));
    }

private:
    std::uint64_t state_;
};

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
    const std::int64_t end = Ticks(EndOfWeek(week)) - 1;
    const std::int64_t until = std::min(end, now.time_since_epoch().count());
    for (int win = 0; win < wins; ++win) {
        const std::int64_t when = draws.Between(start, end);
        if (when > until) continue;
        rival.score += trophiesPerWin;
        rival.reached = std::max(rival.reached, when);
    }
}

}  // namespace

std::vector<Rival> Rivals::Cast(std::uint64_t draw, int count) const {
    std::vector<CastBot> bots(kBotCast.begin(), kBotCast.end());
    Draws draws(draw);
    for (std::size_t i = bots.size() - 1; i > 0; --i)
        std::swap(bots[i], bots[static_cast<std::size_t>(draws.Between(0, static_cast<std::int64_t>(i)))]);
    bots.resize(std::clamp<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), 0, bots.size()));

    std::vector<Rival> cast;
    for (const CastBot& bot : bots) cast.push_back({std::string(bot.name), std::string(bot.country)});
    return cast;
}

std::vector<Rival> Rivals::League(std::size_t league, std::int64_t week, UtcTime now) const {
    if (shape_.leagueWins.empty()) return {};
    const auto [fewest, most] = shape_.leagueWins[std::min(league, shape_.leagueWins.size() - 1)];
    std::vector<Rival> cast =
        Cast(Combine(salt_, 1, static_cast<std::int64_t>(league), week), shape_.leagueRivals);
    for (std::size_t i = 0; i < cast.size(); ++i) {
        Draws draws(Combine(salt_, 2, static_cast<std::int64_t>(league * cast.size() + i), week));
        PlayTheWeek(cast[i], draws, static_cast<int>(draws.Between(fewest, most)), shape_.trophiesPerWin,
                    week, now);
    }
    return cast;
}

std::vector<Rival> Rivals::World(std::int64_t viewer, std::int64_t held, UtcTime now) const {
    const std::int64_t week = WeekOf(now);
    std::vector<Rival> cast = Cast(Combine(salt_, 3, viewer, 0), shape_.worldRivals);
    for (std::size_t i = 0; i < cast.size(); ++i) {
        Draws draws(Combine(salt_, 4, viewer, week * 1000 + static_cast<std::int64_t>(i)));
        cast[i].score =
            std::max<std::int64_t>(0, held + draws.Between(-shape_.worldSpread[0], shape_.worldSpread[1]));
        cast[i].reached = Ticks(EndOfWeek(week - 1));
        const auto wins = static_cast<int>(draws.Between(shape_.worldWins[0], shape_.worldWins[1]));
        PlayTheWeek(cast[i], draws, wins, shape_.trophiesPerWin, week, now);
        if (!shape_.arenaNeeds.empty()) {
            cast[i].arena = static_cast<int>(std::ranges::upper_bound(shape_.arenaNeeds, cast[i].score) -
                                             shape_.arenaNeeds.begin()) -
                            1;
            cast[i].arena = std::max(cast[i].arena, 0);
        }
    }
    return cast;
}

}  // namespace torvik::backend
