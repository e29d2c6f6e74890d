/*
 * Checks the text and counting rules of the result screen, then the screen itself as a player
 * meets it after a battle. A test shapes the result first and then calls Show, which saves the
 * winnings and loads the scene. The coin total lags behind the winnings until the screen pays them
 * out, and several tests turn on what holds that up.
 */
#include "companions/results/screen/ResultRules.h"
#include "core/DI.h"
#include "core/GameRuntimeData.h"
#include "economy/EconomyManager.h"
#include "economy/wallet/MatchResultData.h"
#include "lobby/matchmaking/NewBot.h"
#include "online/profile/OpponentBotProfile.h"
#include "tests/harness/Veteran.h"

namespace torvik {
namespace {

using Outcome = MatchStatsData::Outcome;

TEST(ResultRules, ARatingLineShowsItsChangeOnlyWhenThereIsOne) {
    EXPECT_EQ(ResultRules::RatingLine(600, 610, "UP", "DOWN"), "ELO  600  <color=#UP>(+10)</color>");
    EXPECT_EQ(ResultRules::RatingLine(600, 595, "UP", "DOWN"), "ELO  600  <color=#DOWN>(-5)</color>");
    EXPECT_EQ(ResultRules::RatingLine(600, 600, "UP", "DOWN"), "ELO  600 ");
}

TEST(ResultRules, AScoreCountsUpByTenthsAndLandsExactly) {
    // Each step covers a tenth of what is left: from 40 to 400 that is 36. Close to the target it
    // lands outright, as tenths alone would never arrive, and a target below zero is taken at
    // once.
    EXPECT_FLOAT_EQ(ResultRules::NextShownScore(40, 400), 76);
    EXPECT_EQ(ResultRules::NextShownScore(395.5F, 400), 400);
    EXPECT_EQ(ResultRules::NextShownScore(0, -20), -20);
}

class ResultScreen : public VeteranTest {
protected:
    ResultScreen() {
        result.Stats->MatchOutcome = Outcome::PLAYER_WON;
        result.Stats->PlayerScore = 575;
        result.Rewards.economy.coins = 100;
    }

    // As the end of a battle leaves things: the winnings saved, and still pending.
    void Show() {
        StartInLobby();
        OndrixUtils::CreateNewBot();
        DI::di().economyManager->AddReward(result.Rewards);
        DI::di().economyManager->AddTrophy(result.Rewards.economy.trophy, false, false);
        // The result has to be stored before the scene loads, or the screen would open without it.
        GameRuntimeData::UpdateResult(result);
        Drive().Load(kResult);
        Step();
    }

    static int ShownCoins() { return DI::di().economyManager->coins(); }

    MatchResultData result;
};

TEST_F(ResultScreen, TheRewardsWaitForTheOfferOfSolutions) {
    // This result has a wrong answer to learn from, and the coins stay at the old total until the
    // offer of solutions is closed.
    result.Report.PlayerIncorrectCount = 1;
    result.Stats->OpponentScore = MatchStatsData::kDidNotFinish;
    Show();
    Step(10);
    EXPECT_THAT(Texts(), testing::IsSupersetOf<std::string>({"VICTORY", "575", "DNF"}));
    Tap("ok");
    Step(10);
    EXPECT_EQ(ShownCoins(), kCoins);
    Tap("close");
    Step(3.2);
    EXPECT_EQ(ShownCoins(), kCoins + 100);
}

// A 0 in the reward card would read as the reward.
TEST_F(ResultScreen, TheRewardCardStaysEmptyUntilItsAmountsCountUp) {
    SetPref("progress-trophy", 40);
    result.Report = {3, 2, 4, 1, 2, 3};
    result.Stats->OpponentScore = 250;
    result.Rewards.economy.trophy = 12;
    Show();
    WaitForButton("ok");
    EXPECT_THAT(Texts(), testing::Not(testing::Contains("0")));
    Tap("close");
    Step(1);
    EXPECT_THAT(Texts(), testing::IsSupersetOf<std::string>({"100", "12"}));
}

// Coins in the air would cross the review's board.
TEST_F(ResultScreen, TheCoinsWaitWhileTheReviewIsOpen) {
    Show();
    Step(1);
    Tap("solutions");
    Step(4);
    EXPECT_EQ(ShownCoins(), kCoins);
    Tap("close");
    Step(1.2);
    EXPECT_EQ(ShownCoins(), kCoins + 100);
}

TEST_F(ResultScreen, WinningsThatWereNotShownYetStillPayTheNextEntryFee) {
    // The player owns nothing but the 100 still pending, so reaching matchmaking proves that
    // pending coins count towards the fee.
    SetPref("progress-coins", 0);
    Show();
    Tap("continue");
    WaitForScene(kMatchmaking, 1);
}

TEST_F(ResultScreen, AButtonInMidCountLeavesTheTotalsShowing) {
    result.Rewards.economy.trophy = 17;
    Show();
    Tap("rematch");
    Step(1);
    EXPECT_THAT(Texts(), testing::IsSupersetOf<std::string>({"100", "17"}));
}

TEST_F(ResultScreen, ALossCostsOnlyTheRatingThatThePlayerHad) {
    // Six trophies are lost but there are two to lose. Two are worth one point of rating, so the
    // line says -1 and not -3.
    SetPref("progress-trophy", 2);
    result.Stats->MatchOutcome = Outcome::PLAYER_LOST;
    result.Stats->trophyDelta = result.Rewards.economy.trophy = -6;
    Show();
    EXPECT_THAT(Texts(), testing::Contains("ELO  1201  (-1)"));
}

TEST_F(ResultScreen, ABotIsAlwaysBusyForARematch) {
    Show();
    Tap("rematch");
    Step(2.8);
    // The reply comes about three seconds after the tap. Until then neither the notice nor the
    // button may show.
    EXPECT_FALSE(HasText("busy") || HasButton("rematch"));
    WaitForText("busy", 0.5);
    Step(3.1);
    EXPECT_FALSE(HasText("busy"));
    Tap("home");
    WaitForScene(kLobby);
}

TEST_F(ResultScreen, TheTutorialsResultsShowNoRatingsAndNoRematch) {
    SetPref("progress-matchCount", 1);
    Show();
    Step(2);
    EXPECT_FALSE(HasText("ELO") || HasButton("rematch") || HasButton("solutions"));
    EXPECT_TRUE(HasButton("continue"));
}

TEST_F(ResultScreen, AReviewIsAskedForOnlyAfterAWin) {
    // The loss goes first: the preference stays set once a review was asked for, so after a win a
    // loss could not be told apart.
    for (const Outcome outcome : {Outcome::PLAYER_LOST, Outcome::PLAYER_WON}) {
        result.Stats->MatchOutcome = outcome;
        Show();
        Step(6);
        EXPECT_EQ(IntPref("user_review_taken"), outcome == Outcome::PLAYER_WON);
    }
}

}  // namespace
}  // namespace torvik
