/*
 * Wins a live battle against a scripted rival, then follows each way a rematch can go: agreed,
 * refused, unanswered, withdrawn, or asked for while something else is on screen. WinLiveBattle
 * comes first in every test, because it records the match and the coins that later checks compare
 * with. The rival's habits are set before the player asks, since they decide its answer. A refusal
 * reaches the rival as a response with an empty newMatchId.
 */
#include "core/EventsModel.h"
#include "tests/online/LiveTest.h"

namespace torvik {
namespace {

class Rematch : public LiveTest {
protected:
    void WinLiveBattle() {
        StartLiveBattle();
        SolveFrom(0);
        Result();
        firstMatch = Battle().MatchId();
        // Read once the result is up, so that any later difference comes from the rematch.
        coinsAfterWin = Coins();
    }

    void ExpectSecondBattle() {
        WaitForScene(kBattle);
        EXPECT_TRUE(Battle().isPvPExact());
        // A new id shows that this is another match and not the first one resumed; the coins must
        // then be down by exactly one fee.
        EXPECT_NE(Battle().MatchId(), firstMatch);
        EXPECT_EQ(Coins(), coinsAfterWin - Fee());
        SolveFrom(0);
        Result();
    }

    // A reward is the player's to claim: a request neither closes it nor claims it in the player's stead, and
    // is answered at once.
    void AskWhileClaiming(const char* reward) {
        Economy::EconomyManager& wallet = *DI::di().economyManager;
        // The coins on display leave out a reward that is still unclaimed, so a claim made in the
        // player's stead would raise them.
        const int shown = wallet.coins();
        Rival().AskForRematch();
        WaitUntil([&] { return Rival().Has(OpCode::RELAY_REMATCH_RESPONSE); }, "the refusal", 2);
        EXPECT_EQ(Rival().Last<RelayRematchResponse>(OpCode::RELAY_REMATCH_RESPONSE).newMatchId, "");
        // Leaves time for the question to appear, or the reward to close, if either wrongly would.
        Step(0.5);
        EXPECT_TRUE(HasText(reward));
        EXPECT_FALSE(HasText("Rematch?"));
        EXPECT_EQ(wallet.coins(), shown);

        Tap("claim");
        WaitUntil([&] { return !HasText(reward); }, "the claim");
        WaitForButton("home");
    }

    static constexpr auto kArena = "You have unlocked an Arena!";
    static constexpr auto kStep = "You have cleared a Milestone!";
    std::string firstMatch;
    int coinsAfterWin = 0;
};

TEST_F(Rematch, AskedForAndAcceptedIsASecondBattleForASecondFee) {
    WinLiveBattle();
    Rival().habits.acceptsRematch = true;
    Tap("rematch");
    ExpectSecondBattle();
}

TEST_F(Rematch, TheRivalMayAskToo) {
    WinLiveBattle();
    Rival().AskForRematch();
    Tap("confirm");
    ExpectSecondBattle();
}

TEST_F(Rematch, RefusedShowsTheBannerAndGivesTheWaysOutBack) {
    WinLiveBattle();
    Rival().habits.acceptsRematch = false;
    Tap("rematch");
    WaitForText("busy");
    WaitForButton("solutions");
    Tap("home");
    WaitForScene(kLobby);
    EXPECT_EQ(Coins(), coinsAfterWin);
}

TEST_F(Rematch, ARivalWhoHasLeftIsBusyAtOnce) {
    WinLiveBattle();
    Rival().Drop();
    Tap("rematch");
    WaitForText("busy", 1);
    Tap("home", 2);
}

TEST_F(Rematch, IsNotAskedForOnceContinueHasLeftTheMatch) {
    WinLiveBattle();
    const int wallet = Coins();
    // With nothing to pay a fee from, Continue leaves the match but starts no new battle, so the
    // rematch button can still be tapped.
    DI::di().economyManager->AddCoins(-wallet, true, false);
    Tap("continue");
    Step(1);
    // The coins are back before the rematch is asked for, so lack of money cannot be why it is
    // refused.
    DI::di().economyManager->AddCoins(wallet, true, false);
    EventsModel::CLOSE_POPUP.Raise();
    Tap("rematch");
    WaitForText("busy");
    Tap("home");
}

TEST_F(Rematch, UnansweredEndsWithAWayToTheLobby) {
    WinLiveBattle();
    Tap("rematch");
    Step(2);
    // Either ending will do, the lobby or a button that leads there, as long as no fee is gone.
    WaitUntil([&] { return HasScene(kLobby) || HasButton("home"); }, "the wait's end", 60);
    EXPECT_EQ(Coins(), coinsAfterWin);
}

TEST_F(Rematch, ARivalWhoAgreesAndVanishesGivesWayToABot) {
    WinLiveBattle();
    Rival().habits.acceptsRematch = true;
    Tap("rematch");
    // The rival drops only after agreeing; any sooner, and this would be the case of a rival who
    // has already left.
    WaitUntil([&] { return Rival().Has(OpCode::RELAY_REMATCH_RESPONSE); }, "the agreement");
    Rival().Drop();
    WaitForScene(kBattle, 40);
    EXPECT_TRUE(Battle().isPvB());
    EXPECT_EQ(Coins(), coinsAfterWin);
    WaitForPuzzle(0);
}

TEST_F(Rematch, AfterANewArenaIsNeitherAskedForNorGranted) {
    // The second arena opens at 100 trophies.
    SetPref("progress-trophy", 95);
    WinLiveBattle();
    // From 95 the win must bring at least 5 trophies. Otherwise no arena opens and the checks
    // below would test an ordinary rematch.
    ASSERT_GE(IntPref("progress-trophy"), 100);
    Tap("rematch");
    WaitForText("busy", 1);
    // The player is told "busy" without the rival ever receiving a request.
    EXPECT_FALSE(Rival().Has(OpCode::RELAY_REMATCH_REQUEST));
    Rival().AskForRematch();
    WaitUntil([&] { return Rival().Has(OpCode::RELAY_REMATCH_RESPONSE); }, "the refusal", 2);
    EXPECT_EQ(Rival().Last<RelayRematchResponse>(OpCode::RELAY_REMATCH_RESPONSE).newMatchId, "");
    EXPECT_FALSE(HasText("Rematch?"));
}

// The second arena opens at 100 trophies.
TEST_F(Rematch, AskedForWhileANewArenasRewardWaitsForItsClaimIsRefusedUnseen) {
    SetPref("progress-trophy", 95);
    WinLiveBattle();
    WaitForText(kArena, 30);
    Economy::EconomyManager& wallet = *DI::di().economyManager;
    const int shown = wallet.coins();
    // The total already counts the arena's reward while the display does not; the two meet once it
    // is claimed.
    ASSERT_GT(wallet.totalCoins(), shown);
    AskWhileClaiming(kArena);
    EXPECT_EQ(wallet.coins(), wallet.totalCoins());
}

// A step of the first arena is at 80: the question could not be shown over its reward.
TEST_F(Rematch, AskedForWhileAStepsRewardWaitsForItsClaimIsRefusedUnseen) {
    // From 65 the win has to bring 15 to 34 trophies, enough to pass 80 but not to reach 100,
    // where the arena's reward would come up.
    SetPref("progress-trophy", 65);
    WinLiveBattle();
    WaitForText(kStep, 30);
    AskWhileClaiming(kStep);
}

TEST_F(Rematch, WithdrawnTakesTheQuestionAway) {
    WinLiveBattle();
    Rival().AskForRematch();
    WaitForText("Rematch?");
    // The same message that asks for a rematch takes it back when its flag is false.
    Rival().Send(OpCode::REMATCH_REQUEST, RematchRequest{false, Rival().matchId});
    WaitUntil([&] { return !HasText("Rematch?"); }, "the question to go", 2);
    WaitForText("busy", 1);
}

TEST_F(Rematch, IsRefusedUnseenWhileTheReviewIsOpen) {
    WinLiveBattle();
    Tap("solutions");
    Rival().AskForRematch();
    WaitUntil([&] { return Rival().Has(OpCode::RELAY_REMATCH_RESPONSE); }, "the refusal", 2);
    EXPECT_EQ(Rival().Last<RelayRematchResponse>(OpCode::RELAY_REMATCH_RESPONSE).newMatchId, "");
    // The review's own button is still there, so the request did not close it.
    EXPECT_TRUE(HasButton("next"));
}

}  // namespace
}  // namespace torvik
