/*
 * Plays the trophy road through the running engine: trophies go in through saved preferences or
 * the wallet, and coins, texts, sounds and saved JSON come out. Preferences written before signing
 * in stand for an existing save, while a change made afterwards is a live one and queues a reward.
 * A queued reward then waits for a scene that can show it, and the progress area stays busy until
 * its popup is claimed and the ladder closed. So the order of setting, signing in, claiming and
 * closing is part of what each test checks.
 */
#include "core/GameRuntimeData.h"
#include "lobby/ladder/LadderItems.h"
#include "scenes/progression/ProgressViews.h"
#include "tests/economy/EconomyTest.h"

namespace torvik {
namespace {

class ProgressionFlow : public EconomyTest {
protected:
    // A scene with the lobby's progress area and nothing else.
    void SignInToProgressArea() {
        // The area exists only once SignIn has built the scene and run this callback, so the
        // waiting helpers below must not be called before it.
        SignIn([this](Node& root) { area = scenes::AddProgressArea(root, root).progressionView; });
        area->Trigger();
        WaitUntilIdle();
    }

    void WaitUntilIdle() {
        WaitUntil([&] { return !area->isBusy(); }, "the progress area to rest");
    }

    // Waiting for the message before the tap, and for its disappearance afterwards, lets two
    // claims follow each other without the second tap landing on the first popup.
    void Claim(std::string_view message) {
        WaitForText(message);
        Tap("claim");
        WaitUntil([&] { return !HasText(message); }, "the reward to be claimed");
    }

    // Sets the total instead of adding to it, so a test can also move the player down.
    static void SetTrophies(int count) { Wallet().SetTrophyTo(count, true, false); }

    Ref<ProgressionViewController> area;
};

TEST_F(ProgressionFlow, AMilestoneIsRewardedOnceAndOneThatIsJumpedOverNotAtAll) {
    SignIn();
    EXPECT_FALSE(Progression().NewMSUnlockAvailable());
    // 50 earns SM_0_2 and passes SM_0_1 by; 100 earns BM_1; 90 falls back into the first arena and
    // earns SM_0_3, which the leap to 100 had passed over; the second 100 earns nothing new.
    for (const int trophies : {50, 100, 90, 100}) SetTrophies(trophies);
    // Taking the next reward also removes it from the saved queue, which is why the list below
    // holds two entries and not three.
    EXPECT_EQ(Progression().GetNextPendingReward().id, "SM_0_2");
    EXPECT_EQ(TextPref("sys_progressbadge_pending_rewards"),
              R"([{"id":"BM_1","type":0},{"id":"SM_0_3","type":1}])");
    EventsModel::ALL_PREREQUISITES_READY.Raise();
    EXPECT_TRUE(Progression().NewMSUnlockAvailable()) << "it is set up only once";
    Step();
    Kill();

    // The rewards of 100, 360 and 150 were never claimed on screen, yet they are in the wallet
    // after the restart. The second round shows that another start doesn't pay them again.
    for (int start = 0; start < 2; ++start) {
        SignIn();
        EXPECT_FALSE(Progression().NewMSUnlockAvailable());
        EXPECT_EQ(Wallet().coins(), 500 + 100 + 360 + 150);
        EXPECT_EQ(GameRuntimeData::currBigMSkey(), "BM_1");
    }
}

TEST_F(ProgressionFlow, ADamagedSaveDoesNotStopTheStartAndTheLadderNamesThePlayersArena) {
    SetPref("progress-trophy", 290);
    // Three values of the wrong shape: JSON that breaks off, a list of bare ids instead of objects
    // with id and type, and a plain number where a pair belongs.
    SetPref("sys_progresscompleted_ms_all", "[{");
    SetPref("sys_progressbadge_pending_rewards", R"(["BM_1"])");
    SetPref("sys_progressms_highest", "7");
    SignIn();
    // The pair is worked out again from the trophies: 290 lies in the third arena, past the first
    // of its milestones, hence 3 and 1.
    EXPECT_EQ(TextPref("sys_progressms_highest"), R"({"value1":3,"value2":1})");
}

TEST_F(ProgressionFlow, TwoRewardsPlayOneAfterAnotherAndThenTheLadderCanBeLeft) {
    SetPref("progress-trophy", 70);
    SignInToProgressArea();
    const int coins = Wallet().coins();
    // Two separate steps are needed, because a single leap from 70 to 100 would pass over the
    // milestone at 80 and its 150 coins.
    SetTrophies(80);
    SetTrophies(100);

    Claim("You have cleared a Milestone!");
    EXPECT_EQ(Wallet().coins(), coins + 150);
    Claim("You have unlocked an Arena!");
    EXPECT_EQ(Wallet().coins(), coins + 150 + 360);
    EXPECT_EQ(log.Count("Can't display popup"), 0);
    EXPECT_EQ(sounds.Count("MainMilestoneUnlock"), 1);

    // Both rewards are claimed, but the open ladder still counts as busy until the player closes
    // it.
    EXPECT_TRUE(area->isBusy());
    Tap("close");
    EXPECT_FALSE(area->isBusy());
    EXPECT_TRUE(HasText("100/240"));
}

TEST_F(ProgressionFlow, TheTicksAndCardsKeepUpWithMilestonesThatWereJumpedOver) {
    SignInToProgressArea();
    // The leap from the start to 290 leaves one reward to claim, that of the milestone reached
    // last; those passed over pay nothing but must still be drawn as reached.
    SetTrophies(290);
    Claim("You have cleared a Milestone!");

    const Node& ladder = *Scenes::Find("ladderScreen");
    const auto items = ladder.GetAllWithin<LadderItem>();
    const auto ticks = ladder.GetAllWithin<TickObject>();
    const auto isShown = [](const Ref<LadderItem>& item) { return item->GetNode().IsActive(); };
    // Three arenas, the three milestones of each of the first two, and one of the third's.
    EXPECT_EQ(std::ranges::count_if(items, [](const auto& item) { return !item->isLocked(); }), 10);
    EXPECT_EQ(std::ranges::count_if(ticks, [](const auto& tick) { return tick->isTicked(); }), 10);
    // Pairs the ticks with the ladder items that are active, so hidden items don't need one; ssize
    // keeps both sides of the comparison signed.
    EXPECT_EQ(std::ranges::count_if(items, isShown), std::ssize(ticks));
}

TEST_F(ProgressionFlow, ASubMilestoneShowsItsLockUntilItIsReachedAndThenItsCheck) {
    SignInToProgressArea();
    SetTrophies(30);
    Claim("You have cleared a Milestone!");

    // A mark for each sub-milestone of the ladder: o reached, x locked, ? drawn otherwise than it is.
    std::string marks;
    for (const auto& item : Scenes::Find("ladderScreen")->GetAllWithin<SubMilestoneView>()) {
        const bool showsLock = item->GetNode().Find("lock")->IsActive();
        const bool showsCheck = item->GetNode().Find("claimed")->IsActive();
        // The lock must show exactly when the item is locked and the check exactly when it isn't.
        // An item that shows both or neither fails one half and becomes a question mark.
        const bool isDrawnRight = showsLock == item->isLocked() && showsCheck != item->isLocked();
        marks += !isDrawnRight ? '?' : item->isLocked() ? 'x' : 'o';
    }
    EXPECT_EQ(std::ranges::count(marks, 'o'), 1) << marks;
    EXPECT_EQ(std::ranges::count(marks, '?'), 0) << marks;
}

TEST_F(ProgressionFlow, ClosingTheLadderInMidFlowLeavesItIdleAndKeepsTheReward) {
    SignInToProgressArea();
    SetTrophies(30);
    // Long enough for the reward sequence to be under way, when the ladder offers no way to close
    // it.
    Step(1.2);
    EXPECT_FALSE(HasButton("close"));
    // A second trigger in the middle of the sequence has to bring the area to rest, with the 100
    // coins added to the 500 at the start.
    area->Trigger();
    WaitUntilIdle();
    EXPECT_EQ(Wallet().coins(), 600);

    // Opening the ladder again must not replay the reward, so there is nothing to claim and the
    // close button is there.
    Tap("ladder");
    Step(3);
    EXPECT_FALSE(HasButton("claim"));
    EXPECT_TRUE(HasButton("close"));
}

TEST_F(ProgressionFlow, ARewardWhoseSceneIsLeftInMidFlowCanBeSpent) {
    SignInToProgressArea();
    SetTrophies(30);
    Step(1.2);
    // In mid-flow the reward isn't yet part of the coins that can be spent; leaving the scene has
    // to release it.
    EXPECT_EQ(Wallet().coins(), 500);
    Drive().Load("MainMenuScene");
    Step();
    EXPECT_EQ(Wallet().coins(), 600);
}

TEST_F(ProgressionFlow, AFarOffArenaNamesItsDateButTheMarketingOneCountsTheDays) {
    // The dates have to be in the economy file before signing in, and are written day first.
    EditJson(kEconomyFile, [](Json& file) {
        file["bigMilestones"][1]["unlockDate"] = "20-07-2025 00:00:00";
        file["bigMilestones"][9]["unlockDate"] = "24-07-2025 00:00:00";
    });
    SignInToProgressArea();
    Tap("ladder");
    const auto countdowns = [] {
        std::vector<std::string> texts;
        for (const Ref<GameText>& text : Scenes::Find("ladderScreen")->GetAllWithin<GameText>()) {
            // A text can be active itself while a parent is hidden, so the whole branch is checked
            // to collect just what the player sees.
            if (text->GetNode().IsActiveInTree() && text->GetText().starts_with("Unlocks"))
                texts.push_back(text->GetText());
        }
        return texts;
    };
    EXPECT_THAT(countdowns(), testing::UnorderedElementsAre("Unlocks at   12 am UTC on Jul 20, 2025",
                                                            "Unlocks in 49 days"));

    // The later date is 49 days off and the other four days nearer, so 50 days pass both; the step
    // then gives the open ladder just over a minute to drop its countdowns.
    AdvanceClock(std::chrono::days(50));
    Step(61);
    EXPECT_THAT(countdowns(), testing::IsEmpty());
}

TEST_F(ProgressionFlow, ADemotionShowsTheLowerArenaAndClimbingBackGivesNothing) {
    SetPref("progress-trophy", 80);
    SignInToProgressArea();
    SetTrophies(100);
    Claim("You have unlocked an Arena!");
    Tap("close");
    // Read after the claim, so the arena's reward is already included and any later difference
    // would be a second payment.
    const int coins = Wallet().totalCoins();

    SetTrophies(92);
    EXPECT_TRUE(area->isBusy());
    // Right after the fall the area is busy and still shows the higher arena; the lower one's name
    // appears when the sequence has ended.
    EXPECT_FALSE(HasText("Willow Harbor"));
    WaitUntilIdle();
    EXPECT_TRUE(HasText("Willow Harbor"));
    EXPECT_TRUE(HasText("92/100"));
    Tap("ladder");
    EXPECT_EQ(sounds.Count("MilestoneDemotion"), 1);
    Tap("close");

    SetTrophies(112);
    WaitUntilIdle();
    EXPECT_TRUE(HasText("112/240"));
    EXPECT_EQ(Wallet().totalCoins(), coins);
}

TEST_F(ProgressionFlow, ADateLockedArenaCountsDownAndOpensOnTime) {
    LockArena(1, 1);
    // 100 trophies are enough for the second arena, but its date holds the player in the first,
    // Willow Harbor.
    SetPref("progress-trophy", 100);
    SignInToProgressArea();
    EXPECT_TRUE(HasText("Willow Harbor"));
    Tap("ladder");
    WaitForText("Unlocks in 5 seconds", 60);
    // Three of the five seconds leave the arena shut; the four after that carry the clock past its
    // date, and the count goes from 1 to 2 without a new trophy.
    Step(3);
    EXPECT_EQ(Progression().CompletedMilestonesCount(), 1);
    Step(4);
    EXPECT_EQ(Progression().CompletedMilestonesCount(), 2);
    EXPECT_FALSE(HasText("Unlocks"));
    Claim("You have unlocked an Arena!");
    EXPECT_EQ(Wallet().GetBattleReward(MatchStatsData::Outcome::PLAYER_WON).economy.trophy, 20);
}

TEST_F(ProgressionFlow, TheLadderOpensOnThePlayersPlaceHoweverHighItIs) {
    SetPref("progress-trophy", 2111);
    SignInToProgressArea();
    Tap("ladder");
    Step(1);
    EXPECT_THAT(Texts(), testing::Contains("2111").Times(2)) << "on the counter bar and on the road";
}

TEST_F(ProgressionFlow, TheResultBarHandsOutOneRewardAndLeavesTheRestForTheLobby) {
    SetPref("progress-trophy", 70);
    Ref<MiniProgressionView> bar;
    SignIn([&](Node& root) { bar = scenes::AddMiniProgression(root.Column()); });
    const int coins = Wallet().coins();
    // 70 becomes 80 and then 100, which earns the milestone's 150 coins and the arena. The bar
    // starts from 80, the total after the first call.
    Wallet().AddTrophy(10, true, false);
    Wallet().AddTrophy(20, false, false);

    bar->Activate();
    EXPECT_TRUE(HasText("80/100")) << "the old total stands over the old need";
    bar->ProcessUpdate();
    WaitForText("+ 150");
    EXPECT_TRUE(bar->isBusy()) << "until the player has claimed it";
    Claim("You have cleared a Milestone!");
    WaitUntil([&] { return !bar->isBusy(); }, "the bar to rest");
    EXPECT_TRUE(HasText("100/240"));
    EXPECT_EQ(Wallet().coins(), coins + 150);

    // The arena's reward was left in the queue by the bar, so the lobby is where it gets claimed.
    Drive().Load("MainMenuScene");
    Claim("You have unlocked an Arena!");
    Tap("close");
    EXPECT_TRUE(HasText("100/240"));
}

TEST_F(ProgressionFlow, TheBadgeLadderRewardsInTurnButNeverWhatTheProgressionSystemHasPaid) {
    SetPref("progress-trophy", 240);
    SignIn();
    const int coins = Wallet().coins();
    // Written after signing in, so that the start has paid for the third arena but not for this
    // one, and the badge ladder finds BM_1 still owed.
    SetPref("sys_progressbadge_pending_rewards", R"(["BM_1"])");
    Drive().Load("BadgeLadderScene");
    WaitForText("PROMOTED!");
    Tap("claim");
    // The next popup has a claim button too, so the button alone proves nothing; the old amount
    // must be gone and the coins must have risen.
    WaitUntil([&] { return HasButton("claim") && !HasText("+360") && Wallet().coins() > coins; },
              "the next popup");
    Claim("PROMOTED!");
    EXPECT_EQ(Wallet().totalCoins(), coins + 360) << "the third arena was paid for at the start";
    EXPECT_EQ(TextPref("CompletedBadges"), R"(["BM_2"])");

    SetTrophies(420);
    // The new total isn't evaluated at once: the count stays at 3 until another scene has loaded
    // and run a step.
    EXPECT_EQ(Progression().CompletedMilestonesCount(), 3);
    Drive().Load("Bare");
    Step();
    EXPECT_EQ(Progression().CompletedMilestonesCount(), 4);
    EXPECT_EQ(TextPref("sys_progressbadge_pending_rewards"), R"([{"id":"BM_3","type":0}])");
    // Empties the queue of BM_3, so that a reward reported after the fall to 100 could only come
    // from that fall.
    Progression().GetNextPendingReward();
    SetTrophies(100);
    EXPECT_FALSE(Progression().NewMSUnlockAvailable()) << "the badge ladder paid for the second arena";
}

}  // namespace
}  // namespace torvik
