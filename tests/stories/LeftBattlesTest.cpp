// A game closed in the middle of a paid battle, and started again: it opens in the lobby, says what became of
// the battle, and takes no fee that the battle's history does not account for.
#include "core/results/MatchStatsData.h"
#include "support/Json.h"
#include "tests/harness/Veteran.h"

namespace torvik {
namespace {

using Outcome = MatchStatsData::Outcome;

constexpr int kFee = 50;

class LeftBattles : public VeteranTest {
protected:
    // A player of the tutorial, whose next battle is its third and the first that costs a fee.
    void MidTutorial() {
        SetPref("progress-ftueComplete", 0);
        SetPref("progress-matchCount", 2);
        SetPref("progress-node", "M_3");
    }

    // From the lobby, by Play, into a battle that is under way; then the game is killed there.
    void KillMidBattle() {
        const int before = Coins();
        ReachPlay();
        Tap("play");
        WaitForScene(kBattle, 40);
        BattlePlayer(Drive()).PlayPuzzle(Answer::Right);
        EXPECT_EQ(Coins(), before - kFee) << "the fee is taken when the battle is entered";
        Kill();
    }

    // The start goes to the lobby, not on into the battle, and tells the player what became of it.
    void RestartAndRead(std::string_view notice) {
        Start();
        WaitForScene(kLobby);
        WaitForText(notice);
        EXPECT_TRUE(HasText("Battle Not Finished"));
        EXPECT_FALSE(HasScene(kMatchmaking));
        Tap("ok");
        WaitUntil([&] { return !HasText(notice); }, "the message to close");
    }

    std::optional<MatchStatsData> InHistory(int number) {
        const std::string row = TextPref(fmt::format("history-battle-{}", number - 1));
        if (row.empty()) return std::nullopt;
        return ParseJson(row).at("stats").get<MatchStatsData>();
    }
};

TEST_F(LeftBattles, ABattleOfTheJourneyIsPlayedAgainForTheFeeItTookOnce) {
    MidTutorial();
    StartInLobby();
    EXPECT_FALSE(HasText("Battle Not Finished"));
    for (int kill = 1; kill <= 2; ++kill) {
        SCOPED_TRACE(kill);
        KillMidBattle();
        RestartAndRead(
            "yours to play again from its start. Its entry fee of 50 coins is back in your wallet.");
        EXPECT_EQ(Coins(), kCoins);
        EXPECT_EQ(IntPref("progress-matchCount"), 2);
        EXPECT_EQ(TextPref("progress-node"), "M_3");
    }

    ReachPlay();
    Tap("play");
    BattlePlayer(Drive()).PlayBattle({Answer::Right});
    EXPECT_EQ(InHistory(3).value().MatchOutcome, Outcome::PLAYER_WON);
    EXPECT_EQ(InHistory(4), std::nullopt);
    EXPECT_EQ(Coins(), kCoins - kFee + 100) << "one fee, and what a win pays";
}

TEST_F(LeftBattles, AServerBattleIsInTheHistoryAsNotFinishedAndKeepsItsOneFee) {
    StartInLobby();
    for (int kill = 1; kill <= 2; ++kill) {
        SCOPED_TRACE(kill);
        KillMidBattle();
        RestartAndRead("It is in your history as not finished, and its entry fee of 50 coins stays spent.");
        EXPECT_EQ(Coins(), kCoins - kill * kFee);
        const MatchStatsData battle = InHistory(8 + kill).value();
        EXPECT_EQ(battle.MatchOutcome, Outcome::DNF);
        EXPECT_EQ(battle.TotalCorrect(), 1);
        EXPECT_EQ(battle.TotalPuzzles(), 1) << "the puzzles played, and none of those never reached";
        EXPECT_EQ(IntPref("progress-matchCount"), 8 + kill);
        EXPECT_EQ(IntPref("history-battleMax"), 8 + kill - 1);
    }
    Quit();
    Start();
    WaitForScene(kLobby);
    Step(3);
    EXPECT_FALSE(HasText("Battle Not Finished")) << "a battle is settled once";
}

}  // namespace
}  // namespace torvik
