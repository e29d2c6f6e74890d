// The roads through the matchmaking scene: who is met, what it costs, and how each can fail.
#include "engine/base/Time.h"
#include "tests/online/LiveTest.h"

namespace torvik {
namespace {

class Matchmaking : public LiveTest {
public:
    void Play() {
        Tap("play");
        WaitForScene(kMatchmaking);
    }

    // The progress is stored before the lobby starts, so the game opens with it already in place.
    // For battle 3 the count is 2, one less than the number, and the node is "M_3".
    void ReachBattleNumber(int number) {
        SetPref("progress-matchCount", number - 1);
        SetPref("progress-node", "M_" + std::to_string(number));
        StartInLobby();
        Play();
    }
};

TEST_F(Matchmaking, AFreeBattleShowsNoStakesAndCostsNothing) {
    ReachBattleNumber(2);
    EXPECT_TRUE(Battle().isTutorial());
    WaitForText("Tip: ");
    WaitForText("Bot-2");
    Step(0.5);
    EXPECT_FALSE(HasText("ELO"));
    WaitForScene(kBattle);
    EXPECT_EQ(Coins(), kCoins);
    EXPECT_EQ(sounds.Count("coinFly"), 0);
}

TEST_F(Matchmaking, AScriptedBattlePoolsBothStakesAndTakesTheFee) {
    ReachBattleNumber(3);
    Step();
    EXPECT_TRUE(sounds.IsLooping("sfxSearching"));
    WaitUntil([&] { return sounds.Count("sfxSceneTransitionDoorClosing") == 1; }, "the doors");
    // The pool is read once the doors start to close. It holds both stakes, so a fee of 50 would
    // show as "100", while only the player's own 50 leaves the wallet.
    EXPECT_THAT(Texts(), testing::Contains(std::to_string(2 * Fee())));
    EXPECT_FALSE(sounds.IsLooping("sfxSearching"));
    WaitForScene(kBattle);
    EXPECT_EQ(Coins(), kCoins - Fee());
}

TEST_F(Matchmaking, AScriptedBattleThatCannotBePlayedGivesItsFeeBackOnce) {
    // Battle 3 loses its time limits, after its fee has been taken.
    EditContent("cloud/Prod/Player-Journey-Set/medium.ini", [](std::string& script) {
        // The inner find starts the outer one at battle 3's section, so earlier battles keep their
        // limits. The 13 characters of the key give way to a name one letter shorter. Were either
        // text missing, replace would throw instead of leaving the script unchanged.
        script.replace(script.find("arrTimeLimits", script.find("[M_3]")), 13, "arrTimeLimit");
    });
    AllowErrors();
    ReachBattleNumber(3);
    WaitForText("cannot be played");
    EXPECT_EQ(Coins(), kCoins);
    Tap("ok");
    WaitForScene(kLobby);
    // Compared a second time, because a repeated refund on the way to the lobby would leave kCoins
    // + Fee().
    EXPECT_EQ(Coins(), kCoins);
    EXPECT_EQ(IntPref("lastBattleFee"), 0);
}

TEST_F(Matchmaking, WhenNobodyComesABotPlaysForNoFee) {
    StartInLobby();
    Play();
    const double began = Time::Now();
    Step(0.5);
    EXPECT_THAT(Texts(), testing::Contains("13"));
    WaitForText("Tip: ");
    // The bot has to turn up between 12.45 and 19.05 after the search scene appeared.
    EXPECT_NEAR(Time::Now() - began, 15.75, 3.3);

    // The ticket has gone, so a latecomer is not paired with a player who is busy.
    Rival().FindOpponent(DI::di().economyManager->GetSelfElo(), 0);
    WaitForScene(kBattle);
    // Checked only after the battle has loaded, which gives the rival's search time to find a
    // leftover ticket.
    EXPECT_EQ(Rival().matchId, "");
    EXPECT_TRUE(Battle().isPvB());
    EXPECT_EQ(Coins(), kCoins);
    WaitForPuzzle(0);
}

TEST_F(Matchmaking, AnOpponentWhoNeverJoinsGivesWayToABot) {
    StartInLobby();
    // Set before the two are matched, so that the rival is paired but stays away.
    Rival().habits.joinsWhenMatched = false;
    MeetRival();
    WaitForScene(kBattle, 40);
    EXPECT_TRUE(Battle().isPvB());
    EXPECT_FALSE(Battle().currentMatch);
    EXPECT_EQ(Coins(), kCoins);
    WaitForPuzzle(0);
}

TEST_F(Matchmaking, ABotBattleThatCannotBeFetchedEndsInAMessageAndTheLobby) {
    EditContent("server/puzzles.json", [](std::string& puzzles) { puzzles = "[]"; });
    StartInLobby();
    Play();
    WaitForScene(kLobby, 40);
    WaitForText("Sorry");
    EXPECT_FALSE(Battle().isPlaying());
    EXPECT_EQ(Coins(), kCoins);
}

TEST_F(Matchmaking, LosingTheNetworkEndsTheSearchAndItsReturnAllowsAnother) {
    StartInLobby();
    Play();
    SetNetwork(false);
    WaitForScene(kLobby);
    EXPECT_FALSE(sounds.IsLooping("sfxSearching"));

    SetNetwork(true);
    // Gives the connection time to return before the next search.
    Step(5);
    MeetRival();
    WaitForScene(kBattle);
    EXPECT_TRUE(Battle().isPvPExact());
}

}  // namespace
}  // namespace torvik
