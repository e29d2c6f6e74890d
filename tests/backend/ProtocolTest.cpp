/*
 * Checks ScorePuzzle against a table of worked results, and SelfMetaData by reading partial JSON
 * and writing it back.
 */
#include <gtest/gtest.h>

#include "backend/protocol/Scoring.h"
#include "backend/protocol/SelfMetaData.h"
#include "support/Json.h"

namespace torvik {
namespace {

TEST(ScoringTest, PointsAndBonus) {
    struct Case {
        PuzzleStakes stakes;
        PuzzleAnswer player, opponent;
        int playerPoints, opponentPoints;
    };
    // The bonus goes to a right answer with no less time left than the other side, even a wrong
    // one: 7 against 8 earns 100, a tie earns both 125. Fractions are dropped after adding: 5 *
    // 0.5 + 3.5 is 6, but 2.5 alone gives 2.
    const Case cases[] = {
        {{100, 1.5F, 25}, {true, 9}, {true, 8}, 175, 150}, {{100, 1, 25}, {true, 8}, {true, 8}, 125, 100},
        {{100, 1, 25}, {true, 7}, {false, 8}, 100, 0},     {{100, 1, 25}, {false, 0}, {true, 1}, 0, 125},
        {{5, 0.5F, 3.5F}, {true, 1}, {true, 0}, 6, 2},
    };
    for (const Case& c : cases) {
        const PuzzleScores scores = ScorePuzzle(c.stakes, c.player, c.opponent);
        EXPECT_EQ(scores.player.points, c.playerPoints);
        EXPECT_EQ(scores.opponent.points, c.opponentPoints);
    }
}

TEST(SelfMetaDataTest, WhatIsMissingKeepsItsDefault) {
    EXPECT_EQ(
        DumpJson(ParseJson(R"({"profile": {"dp": "fox"}, "economy": {"trophy": 3}})").get<SelfMetaData>()),
        R"({"profile":{"dp":"fox","country":"Default"},"economy":{"coin":-1,"trophy":3},)"
        R"("inventory":{"hint":-1,"retry":-1,"extraTime":-1},"progress":{"arena":-1},)"
        R"("tournament":{"id":"Bronze","expiryTime":-1}})");
}

}  // namespace
}  // namespace torvik
