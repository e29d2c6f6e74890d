// From a fresh start through the welcome and the tutorial battles to a duel on the server's puzzles, by
// pointer alone.
#include <fmt/format.h>

#include <regex>

#include "core/DI.h"
#include "core/GameRuntimeData.h"
#include "economy/wallet/MatchResultData.h"
#include "match/battle/TorvikMatchManager.h"
#include "online/battle/PVPGameManager.h"
#include "tests/harness/BattlePlayer.h"
#include "tests/stories/TapThrough.h"

namespace torvik {
namespace {

class MainRoad : public GameTest {
protected:
    // Each wait comes before its tap because button names repeat from page to page: answer1 serves
    // two questions and next all four pages, so an early tap could land on the page before.
    void Welcome() {
        Start();
        Tap("easy");
        WaitForText("I'm Odda");
        Tap("answer2");
        WaitForText("the same puzzle");
        Tap("answer1");
        WaitForText("no clock");
        Tap("answer1");
        for (const char* page : {"The Duel", "Your Move", "Scoring", "Boosters"}) {
            WaitForText(page);
            Tap("next");
        }
        WaitForText("Tap PLAY");
    }

    // Answers with the name of its first puzzle.
    std::string EnterNextBattle() {
        // The ways continue and play are tapped only while none of TapThrough's own names, such as
        // claim or ok, is on screen, since the first name found wins.
        TapThrough(*this, [&] { return HasScene("MatchMakingSim_Torvik"); }, {"continue", "play"});
        BattlePlayer(Drive()).WaitForTurn();
        return BattlePlayer::Match().Game().GetPuzzle().name;
    }
};

TEST_F(MainRoad, LeadsThroughTheTutorialAndARestartToTheServersPuzzles) {
    Welcome();

    for (int battle = 1; battle <= 5; ++battle) {
        const std::string opening = "P_" + std::to_string(battle) + "_1";
        ASSERT_EQ(EnterNextBattle(), opening);
        if (battle == 3) {
            BattlePlayer(Drive()).PlayPuzzle(Answer::Right);
            // One puzzle is already answered here, so meeting P_3_1 again shows that the battle
            // restarts from its first puzzle, not its second.
            Restart();
            ASSERT_EQ(EnterNextBattle(), opening) << "an interrupted battle is played again";
        }
        BattlePlayer(Drive()).PlayBattle();
        EXPECT_EQ(GameRuntimeData::LastResult().Stats->MatchOutcome, MatchStatsData::Outcome::PLAYER_WON);
    }

    EnterNextBattle();
    EXPECT_TRUE(DI::di().pvpGameManager->isPvB());
    BattlePlayer(Drive()).PlayBattle({Answer::Right, Answer::None, Answer::Right});
    // Only two of the three answers listed are right, so a count of 4 includes puzzles played
    // beyond the end of the list.
    EXPECT_EQ(GameRuntimeData::LastResult().Stats->TotalCorrect(), 4);
    // Five tutorial battles and this one; the interrupted third counts once.
    EXPECT_EQ(IntPref("progress-matchCount"), 6);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// A blank slipped in after the last comma of each list of moves is read away, and the log says so.
TEST_F(MainRoad, ShippedBattlesWhoseListsCarryStrayBlanksAreWon) {
    // The greedy .* runs to the last comma of a line, and $1 puts back all before it: "=
    // a1a2,b1b2,c1c2" becomes "= a1a2,b1b2, c1c2".
    const std::regex lastComma(R"(((?:strLegalMovesLAN|strCSVWinningMoveLAN|strCSVAIResponseMoves) = .*),)");
    for (const char* journey : {"default", "easy", "medium", "hard"}) {
        EditContent(fmt::format("cloud/Prod/Player-Journey-Set/{}.ini", journey),
                    [&](std::string& text) { text = std::regex_replace(text, lastComma, "$1, "); });
    }
    Welcome();
    for (int battle = 1; battle <= 2; ++battle) {
        EnterNextBattle();
        BattlePlayer(Drive()).PlayBattle();
        EXPECT_EQ(GameRuntimeData::LastResult().Stats->MatchOutcome, MatchStatsData::Outcome::PLAYER_WON);
    }
    EXPECT_GT(log.Count(":: strLegalMovesLAN :: read"), 0);
}

}  // namespace
}  // namespace torvik
