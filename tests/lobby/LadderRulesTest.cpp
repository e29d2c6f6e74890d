/*
 * Checks the rules of the ladder on small hand-made models, without starting the game. The fixture
 * joins two models by id: the economy holds needs and dates, the server's ladder holds the order.
 * From them a tracker finds the player's place for a number of trophies, and a view is generated
 * that shows which arenas are locked at a given progress. The bar and the countdown are plain
 * functions, tested at their limits without the fixture.
 */
#include <gtest/gtest.h>

#include "lobby/ladder/LadderData.h"
#include "lobby/progression/BadgeTracker.h"
#include "lobby/progression/MilestoneTracker.h"

namespace torvik {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;

// Ids out of alphabetical order: the files' order is the ladder's.
class LadderRules : public testing::Test {
protected:
    // The second number of each pair is the trophies needed. Only "b" also waits for a date.
    // PostInit comes last, when both lists are filled.
    LadderRules() {
        economy.bigMilestones = {{"c", {0, 0}},
                                 {"a", {0, 100}},
                                 {.id = "b", .unlockNeeds = {0, 200}, .unlockDate = "soon"},
                                 {"d", {0, 300}}};
        economy.subMilestones = {{"a1", {0, 120}}, {"a2", {0, 160}}};
        economy.PostInit();
    }

    ServerEconomyModel economy;
    ServerMilestoneModel ladder{.milestones = {{"c"}, {.id = "a", .sm = {"a1", "a2"}}, {"b"}, {"d"}}};
};

TEST_F(LadderRules, TrophiesAndDatesDecideThePlace) {
    // Progress is the arena counted from one, then the sub-milestones reached in it. The fraction
    // runs from the present step to the next: 150 lies between a1 at 120 and a2 at 160, and 30 of
    // 40 is 0.75. At 200 with the date still ahead, the place stays at a2 with a full bar. A next
    // need of -1 means there is no further arena.
    struct Case {
        int trophies;
        bool dateIsPast;
        const char* milestone;
        DataPair<int, int> progress;
        float fraction;
        int nextArenaNeed;
        const char* waitsFor;
    };
    const Case cases[] = {
        {0, false, "c", {1, 0}, 0, 100, ""},        {100, false, "a", {2, 0}, 0, 200, ""},
        {150, false, "a1", {2, 1}, 0.75F, 200, ""}, {200, false, "a2", {2, 2}, 1, 200, "soon"},
        {200, true, "b", {3, 0}, 0, 300, ""},       {300, true, "d", {4, 0}, 1, -1, ""},
        {320, false, "d", {3, 0}, 1, -1, ""},
    };
    // One tracker serves all rows, so an update may not lean on the one before: the last row
    // brings the progress down from 4 to 3, as "b" is closed again.
    BadgeTracker tracker;
    tracker.Init(economy, ladder);
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.trophies);
        tracker.UpdateTrophy(expected.trophies, [&](const std::string&) { return expected.dateIsPast; });
        EXPECT_EQ(tracker.currentMs().id, expected.milestone);
        EXPECT_EQ(tracker.currentProgress(), expected.progress);
        EXPECT_FLOAT_EQ(tracker.CompletionPercentage(), expected.fraction);
        EXPECT_EQ(tracker.nextBigMsTrophyCount(), expected.nextArenaNeed);
        EXPECT_EQ(tracker.msUnlockWaitingDate(), expected.waitsFor);
    }
    // This lookup is given no dates, so "b" counts from 200 trophies on.
    EXPECT_EQ(MilestoneTracker::GetCurrentMilestone(economy, 299), "b");
}

TEST_F(LadderRules, ItIsUnlockedUpToTheHighestProgress) {
    // Writes the view as one letter for each entry, capitals for arenas and small letters for
    // sub-milestones, X for locked. {2, 1} opens c, a and a1, which gives "OOoxXX".
    const auto locks = [&](DataPair<int, int> progress) {
        std::string text;
        for (const MSViewData& arena : GenerateDataForView({economy, ladder}, progress)) {
            text += arena.isLocked ? 'X' : 'O';
            for (const MSChildViewData& child : arena.subMilestones) text += child.isLocked ? 'x' : 'o';
        }
        return text;
    };
    EXPECT_EQ(locks({1, 2}), "OXxxXX");
    EXPECT_EQ(locks({2, 1}), "OOoxXX");
    EXPECT_EQ(locks({3, 0}), "OOooOX");

    // Index 2 is "b". Its new child is in the ladder but not in the economy, and the view must
    // refuse that.
    ladder.milestones[2].sm = {"b1"};
    try {
        GenerateDataForView({economy, ladder}, {1, 0});
        ADD_FAILURE() << "a sub-milestone that the economy lacks was accepted";
    } catch (const BrokenConfiguration& error) {
        EXPECT_STREQ(error.what(), "Sub milestone data not found !, Please verify data is correct");
    }
}

TEST(LadderBar, FillsEachSegmentInProportionAndIsFullFromTheLastThreshold) {
    const std::array thresholds{0, 30, 60, 100};
    // Four thresholds make three segments. 45 fills the first and 15 of the 30 in the second,
    // hence 1.5; 900 stays at 3.
    for (const auto& [trophies, segments] : {std::pair{0, 0.0F}, {30, 1}, {45, 1.5F}, {100, 3}, {900, 3}}) {
        EXPECT_FLOAT_EQ(SegmentsFilled(thresholds, trophies), segments) << trophies;
    }
}

TEST(LadderCountdown, SpeaksInTheLargestUnitAndEndsWithTheDate) {
    // No countdown at all and one without text both come out as "", so the last two cases accept
    // either.
    const auto textFor = [](TimeSpan left) {
        return CountdownOrDateFor(left, std::chrono::sys_days(2031y / 3 / 7), true)
            .value_or(UnlockCountdown{})
            .text;
    };
    EXPECT_EQ(textFor(days(45)), "Unlocks at  12 am UTC on Mar 07, 2031");
    // Units are cut off, not rounded: 29 and a half days read as 29, and 90 minutes as 1 hour.
    // Exactly 24 hours still count in hours.
    EXPECT_EQ(textFor(days(29) + 12h), "Unlocks in 29 days");
    EXPECT_EQ(textFor(24h), "Unlocks in 24 hours");
    EXPECT_EQ(textFor(90min), "Unlocks in 1 hours");
    EXPECT_EQ(textFor(59s), "Unlocks in 59 seconds");
    EXPECT_EQ(textFor(1s), "");
    EXPECT_EQ(textFor(-1h), "");
}

}  // namespace
}  // namespace torvik
