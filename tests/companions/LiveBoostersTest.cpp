/*
 * Uses boosters in a live battle against a scripted rival and checks both what the rival is sent
 * and what the player sees. The rival is told not to answer, so that the puzzle stays open
 * meanwhile.
 */
#include "economy/InventoryManager.h"
#include "match/timers/CountdownTimerManager.h"
#include "tests/online/LiveTest.h"

namespace torvik {
namespace {

using LiveBoosters = LiveTest;

TEST_F(LiveBoosters, EachSideHearsOfTheOthersAndTheRefereeSaysHowMuchTimeIsAdded) {
    EditJson("cloud/Prod/Booster-Config-Set/boosters.json", [](Json& file) { file["extraTimeDelay"] = 99; });
    StartLiveBattle();
    Rival().habits.answer = backend::ScriptedPlayer::Answer::None;
    WaitForPuzzle(0);
    // The edited file says 99, yet the screen offers 10: the amount is not taken from that file.
    EXPECT_TRUE(HasText("+10s"));

    Rival().Send(OpCode::EXTRA_TIME_USED, BoosterUsedMsg{0});
    WaitForText("Opponent added time", 2);

    Tap("extraTime", 60);
    Step(1);
    EXPECT_EQ(Rival().Last<BoosterUsedBroadcast>(OpCode::EXTRA_TIME_BROADCAST).pid, Battle().selfPid());
    EXPECT_EQ(log.Count("QueueToaster :: opp_used_extraTime"), 1);
}

// The referee's clock runs on through the offer and its ad, as the opponent's does.
TEST_F(LiveBoosters, AnAdOfferedForAHintPausesTheBoardButNotTheClock) {
    StartLiveBattle();
    Rival().habits.answer = backend::ScriptedPlayer::Answer::None;
    WaitForPuzzle(0);
    // With no coins and no hints left, tapping the hint leads to the offer of an ad.
    DI::di().economyManager->ConsumeCoins(DI::di().economyManager->coins());
    DI::di().inventoryManager->SetHintCountTo(0, true, false);
    const auto secondsLeft = [] { return BattlePlayer::Match().PlayerCountdown().floatSecondsLeft(); };
    const float left = secondsLeft();

    Tap("hint");
    Tap("watchAd");
    EXPECT_FALSE(CanMove());
    WaitForText("Reward earned!");
    Tap("close");
    Tap("claim");
    EXPECT_LT(secondsLeft(), left - 5);
    // The first tap only opened the offer. This one spends the hint that was earned, which is why
    // the rival hears of exactly one.
    Tap("hint");
    Step(1);
    EXPECT_EQ(Rival().Count(OpCode::HINT_BROADCAST), 1);
    EXPECT_TRUE(CanMove());

    SolveFrom(0);
    EXPECT_EQ(Result().MatchOutcome, Outcome::PLAYER_WON);
}

}  // namespace
}  // namespace torvik
