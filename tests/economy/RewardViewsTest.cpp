/*
 * Checks what the player sees when coins are granted: the reward popups, and the bar that shows
 * the balance. A reward is first added to the wallet as pending, and a view then shows it and
 * commits it when it is claimed. Both suites sign in to an empty scene with 500 coins, so each
 * balance below can be added up from there.
 */
#include "core/Constants.h"
#include "core/popups/PopupModels.h"
#include "economy/rewards/RewardProcessViews.h"
#include "tests/economy/EconomyTest.h"

namespace torvik {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class RewardViews : public EconomyTest {
protected:
    template <class View>
    void Grant(const BaseCombinedEconomyModel& reward) {
        // The wallet comes first, because the view only commits what is already pending there.
        Wallet().AddReward(reward);
        Scenes::Root().AddChild().Add<View>().ShowRewardView(reward, Action::Unowned([this] { ++claims; }));
    }

    int claims = 0;
};

TEST_F(RewardViews, AClaimCommitsOnceWhenTheCoinsHaveLanded) {
    SignIn();
    Grant<ClickAndClaimView>({{100}, {2}});
    Tap("claim");
    EXPECT_THAT(Texts(), IsSupersetOf({"AWESOME!", "+ 100", "+ 2"}));
    // Counters that the reward leaves at zero get no line in the popup.
    EXPECT_FALSE(HasText("+ 0"));
    // A second tap while the coins are still flying must not claim again; the balance stays at 500
    // until they land.
    Tap("claim");
    EXPECT_EQ(Wallet().coins(), 500);

    WaitUntil([&] { return !HasText("AWESOME!"); }, "the popup to close");
    EXPECT_EQ(Wallet().coins(), 600);
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(sounds.Count("CoinsSourced"), 1);

    Grant<RewardAutoClaimView>({{50}});
    WaitUntil([&] { return Wallet().coins() == 650; }, "the reward to claim itself");
    EXPECT_EQ(claims, 2);
    EXPECT_FALSE(HasText("+ 50"));
}

TEST_F(RewardViews, WhoeverWaitsForAClaimGoesOnEvenIfThePopupIsPushedOut) {
    SignIn();
    Grant<ClickAndClaimView>({{100}});
    // The first popup has to be open before the next one comes, or nothing would be pushed out.
    WaitForButton("claim");
    Grant<ClickAndClaimView>({{20}});
    Step(0.5);
    EXPECT_EQ(claims, 1);
    EventsModel::ShowPopup.Raise(PopupType::NO_NETWORK, PopupModels::OfflinePopupModel{{}, "Try Again"});
    Step(0.5);
    EXPECT_EQ(claims, 2);
    EXPECT_EQ(Wallet().coins(), 620);
    EXPECT_FALSE(HasText("AWESOME!"));
}

class CounterBar : public EconomyTest {};

TEST_F(CounterBar, ShowsAChangeForTwoSecondsBeforeTheNumberTakesItIn) {
    SignIn();
    Wallet().AddCoins(50, true, true);
    Step(1);
    EXPECT_THAT(Texts(), IsSupersetOf({"500", "+50"}));
    // Comes one second into the first change. That one is cut short, so the bar goes to 550 at
    // once and shows -20 for two seconds of its own.
    Wallet().AddCoins(-20, true, true);
    Step(1.9);
    EXPECT_THAT(Texts(), IsSupersetOf({"550", "-20"}));
    Step(0.2);
    EXPECT_THAT(Texts(), Contains("530"));
    EXPECT_THAT(Texts(), Not(Contains("-20")));

    // A delayed number must not be written over a newer one.
    Wallet().AddCoins(10, true, true);
    Wallet().AddCoins(100, false, false);
    // Adds nothing itself but commits the pending 100: 530 + 10 + 100 = 640.
    Wallet().AddCoins(0, true, true);
    Step(3);
    EXPECT_THAT(Texts(), Contains("640"));
}

TEST_F(CounterBar, KeepsItsButtonsForTheLobbyAndStaysAwayFromAScreenThatAsks) {
    SignIn();
    EXPECT_THAT(Buttons(), testing::IsEmpty());
    Drive().Load("EntryFeeScene");
    WaitForText("100");
    EXPECT_FALSE(HasText("500"));

    Tap("home");
    WaitForScene(SceneNameConstants::lobby);
    WaitForText("500");
    Tap("settings");
    WaitForScene(SceneNameConstants::settingsPanel);
}

}  // namespace
}  // namespace torvik
