/*
 * Checks the invented opponents that fill a league and the world ranking. A Rivals object is built
 * from a shape and a salt, and its casts follow from these, the week, the league, the viewer and
 * the moment asked about. The tests therefore ask again at other times, or with another salt, and
 * compare the answers. Randomly drawn scores are checked against bounds worked out from the shape.
 */
#include "backend/accounts/Rivals.h"

#include <gtest/gtest.h>

#include "backend/accounts/Week.h"

namespace torvik::backend {
namespace {

using namespace std::chrono_literals;

const RivalShape kShape{.leagueRivals = 9,
                        .leagueWins = {{1, 12}, {9, 24}},
                        .worldRivals = 19,
                        .worldWins = {0, 8},
                        .worldSpread = {150, 400},
                        .trophiesPerWin = 20};

std::int64_t Total(const std::vector<Rival>& rivals) {
    std::int64_t total = 0;
    for (const Rival& rival : rivals) total += rival.score;
    return total;
}

TEST(Rivals, AWeeksCastIsFixedAndItsScoresOnlyGrowTowardsTheWeeksEnd) {
    const Rivals rivals(kShape, 7);
    constexpr std::int64_t week = 3000;
    // The end of the week before is the start of this one, the moment at which no rival has won
    // anything yet.
    const UtcTime start = UtcTime(EndOfWeek(week - 1));
    std::vector<Rival> before = rivals.League(0, week, {}, start);
    EXPECT_EQ(before.size(), 9U);
    EXPECT_EQ(Total(before), 0);
    for (const auto time : {1h, 50h, 100h, 167h}) {
        const std::vector<Rival> now = rivals.League(0, week, {}, start + time);
        ASSERT_EQ(now.size(), before.size());
        // Comparing by index also requires that the order of the cast does not change as scores
        // grow.
        for (std::size_t i = 0; i < now.size(); ++i) {
            EXPECT_EQ(now[i].name, before[i].name);
            EXPECT_GE(now[i].score, before[i].score);
            EXPECT_EQ(now[i].score % kShape.trophiesPerWin, 0);
        }
        before = now;
    }
    // A week has 168 hours. Asking later than that must give the final scores, not further growth.
    EXPECT_EQ(Total(rivals.League(0, week, {}, start + 200h)),
              Total(rivals.League(0, week, {}, start + 168h)));
    // The last cast is that of hour 167. Nine rivals with 1 to 12 wins of 20 trophies make 180 to
    // 2160 in total.
    EXPECT_GE(Total(before), 9 * 20);
    EXPECT_LE(Total(before), 9 * 12 * 20);
}

TEST(Rivals, AHigherLeagueIsStrongerAndEachWeekAndSaltDrawsAnotherCast) {
    const UtcTime end = UtcTime(EndOfWeek(3000)) - 1ms;
    const Rivals rivals(kShape, 7);
    EXPECT_GT(Total(rivals.League(1, 3000, {}, end)), Total(rivals.League(0, 3000, {}, end)));
    // League 1 starts at nine wins for each of nine rivals, so 9 * 9 * 20 = 1620 is the least
    // possible total.
    EXPECT_GE(Total(rivals.League(1, 3000, {}, end)), 9 * 9 * 20);

    const auto names = [](const std::vector<Rival>& cast) {
        std::vector<std::string> names;
        for (const Rival& rival : cast) names.push_back(rival.name);
        return names;
    };
    EXPECT_EQ(names(rivals.League(0, 3000, {}, end)), names(Rivals(kShape, 7).League(0, 3000, {}, end)));
    // The second moment is moved by 168 hours too, so that both weeks are seen in their last
    // millisecond.
    EXPECT_NE(names(rivals.League(0, 3000, {}, end)), names(rivals.League(0, 3001, {}, end + 168h)));
    EXPECT_NE(names(rivals.League(0, 3000, {}, end)), names(Rivals(kShape, 8).League(0, 3000, {}, end)));
}

TEST(Rivals, TheWorldHoldsTheViewersLeagueAndACastAroundTheViewerInTheArenasOfTheirTrophies) {
    RivalShape shape = kShape;
    shape.arenaNeeds = {0, 100, 240};
    const Rivals rivals(shape, 7);
    const UtcTime start = UtcTime(EndOfWeek(2999));
    // With nothing held, the lower bound of -150 is raised to zero and scores up to 400 can fall
    // in different arenas. With 1000 held, the range is 850 to 1400, wholly in arena 2.
    for (const std::int64_t held : {0, 1000}) {
        const Viewer viewer{.number = 1, .league = 1, .held = held};
        const std::vector<Rival> cast = rivals.World(viewer, start);
        EXPECT_GE(cast.size(), 19U);
        for (const Rival& rival : cast) {
            EXPECT_EQ(std::ranges::count(cast, rival.name, &Rival::name), 1) << rival.name;
            EXPECT_EQ(rival.score, rival.trophies);
            EXPECT_GE(rival.score, std::max<std::int64_t>(0, held - 150));
            EXPECT_LE(rival.score, held + 400);
            // The arena is the last one whose need is met: 239 trophies give arena 1, 240 give
            // arena 2.
            EXPECT_EQ(rival.arena, rival.score >= 240 ? 2 : rival.score >= 100 ? 1 : 0) << rival.score;
        }

        const UtcTime later = start + 100h;
        const std::vector<Rival> world = rivals.World(viewer, later);
        EXPECT_GE(Total(world), Total(cast));
        // A league rival is the same person in the world list, with equal trophies and arena. The
        // world ranks by trophies held, the league by those won this week, so a league score
        // cannot exceed the trophies.
        for (const Rival& rival : rivals.League(1, 3000, viewer, later)) {
            const auto there = std::ranges::find(world, rival.name, &Rival::name);
            ASSERT_NE(there, world.end()) << rival.name;
            EXPECT_EQ(there->trophies, rival.trophies) << rival.name;
            EXPECT_EQ(there->arena, rival.arena) << rival.name;
            EXPECT_EQ(there->score, rival.trophies) << rival.name;
            EXPECT_GE(rival.trophies, rival.score) << rival.name;
        }
    }
}

}  // namespace
}  // namespace torvik::backend
