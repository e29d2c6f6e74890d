/*
 * Fetches battles against a bot and checks how they are put together from the bank that
 * BackendTest writes, with ratings from 600 to 2400. Two tests use that bank, and the last one
 * overwrites it.
 */
#include <climits>
#include <set>

#include "tests/backend/BackendTest.h"

namespace torvik::backend {
namespace {

class BattleDealerTest : public BackendTest {
protected:
    // Signs in as the same device each time, so the battles all go to one player.
    BattleConfig Fetch(int elo) {
        return Call(SignIn("ann"), Procedure::kFetchNewBattleConfig, RequestBattleConfig{elo})
            .get<BattleConfig>();
    }
};

TEST_F(BattleDealerTest, ABotBattleHasEveryModeNearTheRatingAndABotToMatch) {
    float lastChance = 0;
    // Ratings beyond the bank are served from its nearest end, even at the limits of int. The
    // order must stay ascending, because the bot's chance has to rise from each case to the next.
    for (const auto& [elo, nearest] :
         {std::pair{INT_MIN, 600}, {1200, 1200}, {1800, 1800}, {INT_MAX, 2400}}) {
        const BattleConfig battle = Fetch(elo);
        EXPECT_THAT((std::vector{battle.puzzles.size(), battle.multipliers.size(), battle.baseScore.size(),
                                 battle.timeBonusScore.size(), battle.timeLimits.size(),
                                 battle.botCorrectAnsProb.size(), battle.botUsingHintProb.size(),
                                 battle.botUsingRetryProb.size()}),
                    testing::Each(5));
        std::set<std::string> modes;
        for (const PuzzleConfig& puzzle : battle.puzzles) {
            modes.insert(puzzle.strMode);
            EXPECT_NEAR(std::stoi(puzzle.elo), nearest, 250);
        }
        // Five puzzles share four modes, so one mode comes twice.
        EXPECT_EQ(modes.size(), 4);
        EXPECT_GT(battle.botCorrectAnsProb[0], lastChance);
        lastChance = battle.botCorrectAnsProb[0];
    }
}

TEST_F(BattleDealerTest, RecentPuzzlesDoNotComeBackEvenAfterARestart) {
    std::set<std::string> seen;
    for (int battle = 0; battle < 20; ++battle) {
        if (battle == 10) Restart();
        for (const PuzzleConfig& puzzle : Fetch(1500).puzzles) seen.insert(puzzle.puzzleId);
    }
    // Twenty battles of five puzzles make 100, so not one came twice, neither before nor after the
    // restart.
    EXPECT_EQ(seen.size(), 100);
}

TEST_F(BattleDealerTest, ABrokenBankFailsTheFetchAndATinyOneStillServes) {
    for (const char* bank : {"[]", "[{", R"([{"intMoves": "one"}])"}) {
        // Written under a running backend, whose next fetch must already meet the new bank.
        WriteContent("server/puzzles.json", bank);
        EXPECT_EQ(StatusOf(Server().Rpc(SignIn("ann"), Procedure::kFetchNewBattleConfig, "")), 500) << bank;
    }
    // The rating is no number and there is one puzzle for five places, yet a full battle is dealt.
    WriteContent("server/puzzles.json", R"([{"puzzleId": "only", "strMode": "MateIn2", "elo": "high"}])");
    EXPECT_EQ(Fetch(1000).puzzles.size(), 5);
}

}  // namespace
}  // namespace torvik::backend
