/*
 * Checks the rules of the wallet and the stock: what is saved, what can be spent, what a battle or
 * booster costs, how trophies are capped, and which total wins at sign-in. The boolean after an
 * amount tells whether it is committed at once or stays pending, and the last one whether the
 * counter is animated. Preferences and configuration are set before SignIn, because the game reads
 * them as it starts. The last suite spoils the configuration and expects start-up to stop with the
 * wallet untouched.
 */
#include <climits>

#include "core/analytics/EventData.h"
#include "core/saving/ProgressSaver.h"
#include "economy/config/IAPConfigModel.h"
#include "online/client/NakamaClient.h"
#include "tests/economy/EconomyTest.h"

namespace torvik {
namespace {

using testing::ElementsAre;
using Outcome = MatchStatsData::Outcome;

class WalletRules : public EconomyTest {
protected:
    static const SelfMetaData& Account() { return DI::di().nakamaClient->selfMetaData().value(); }
};

TEST_F(WalletRules, TheSeedIsGivenOnceAndEachCounterIsSavedUnderItsOwnKey) {
    SignIn();
    EXPECT_EQ(IntPref("progress-coins"), 500);
    // Empties the wallet on purpose: a balance of zero must not be taken for a new player, who
    // would get the 500 again.
    Wallet().AddCoins(-500, true, false);
    // The amounts 1, 2 and 4 differ so that swapped keys would show. Each kind starts at 3, which
    // gives 4, 5 and 7 below.
    Wallet().AddReward({{40, 30}, {1, 2, 4}});
    Step(1);

    SignIn();
    EXPECT_EQ(Wallet().coins(), 40) << "a pending reward survives a restart, and the seed does not return";
    EXPECT_EQ(Wallet().totalTrophy(), 0) << "rewards never carry trophies";
    EXPECT_EQ(IntPref("inventory-hintCount"), 4);
    EXPECT_EQ(IntPref("inventory-retryCount"), 5);
    EXPECT_EQ(IntPref("inventory-extraTimeCount"), 7);
}

TEST_F(WalletRules, PendingCoinsAreOwnedButNeitherShownNorSpendableUntilCommitted) {
    SetPref("progress-coins", 40);
    SignIn();
    std::vector<std::tuple<int, int, bool>> shown;
    Object listener;
    EventsModel::UPDATE_HUD_COINS.Subscribe(
        &listener, [&](int to, int from, bool animated) { shown.emplace_back(to, from, animated); });

    Wallet().AddCoins(60, false, false);
    // The save already holds 40 + 60, but only 40 can be spent, which is less than the fee of 50.
    EXPECT_EQ(IntPref("progress-coins"), 100);
    EXPECT_FALSE(Wallet().CheckEnoughCoinForBattle());
    EXPECT_EQ(Wallet().TakeBattleFee(), -1);
    Wallet().UpdateCoinsInView();
    // With nothing left to commit, the second call raises no event.
    Wallet().UpdateCoinsInView();
    Wallet().AddCoins(30, false, false);
    // Taking the fee commits what is pending first: 100 + 30 = 130, less 50 leaves 80. That is the
    // second event, from 130 to 80.
    EXPECT_EQ(Wallet().TakeBattleFee(), 50);
    // A negative balance is raised to 0.
    Wallet().SetCoinsTo(-5, true, false);
    EXPECT_THAT(shown,
                ElementsAre(std::tuple(100, 40, true), std::tuple(80, 130, true), std::tuple(0, 80, false)));

    // Sums stop at INT_MAX instead of wrapping round, and this holds for committed and pending
    // coins together.
    Wallet().AddCoins(INT_MAX, true, false);
    Wallet().AddCoins(INT_MAX, false, false);
    EXPECT_EQ(Wallet().totalCoins(), INT_MAX);
}

TEST_F(WalletRules, WhatWasEarnedOfflineWinsAtSignInAndReachesTheAccount) {
    SignIn();
    Wallet().AddCoins(100, true, false);
    // Gives the 600 coins time to reach the account, so that only the 250 coins and two hints that
    // follow are unsent when the game is killed.
    Step(1);
    SetNetwork(false);
    Wallet().AddReward({{250}, {2}});
    Step(1);
    Kill();

    SignIn();
    EXPECT_EQ(Wallet().totalCoins(), 850);
    EXPECT_EQ(Stock().totalHintCount(), 5);
    EXPECT_EQ(Account().economy.coin, 850);
    EXPECT_EQ(Account().inventory.hint, 5);

    // Nothing is unsent now, so the account's totals hold again. Its trophies never do.
    Step(1);
    Quit();
    // A value that the account has for none of the first three, so each check below tells which
    // side won.
    for (const char* key :
         {"progress-coins", "inventory-hintCount", "inventory-retryCount", "progress-trophy"}) {
        SetPref(key, 9);
    }
    SignIn();
    EXPECT_EQ(Wallet().totalCoins(), 850);
    EXPECT_EQ(Stock().totalHintCount(), 5);
    EXPECT_EQ(Stock().totalRetryCount(), 3);
    EXPECT_EQ(Wallet().totalTrophy(), 9);
}

TEST_F(WalletRules, BoostersAreFreeAtFirstThenComeFromStockThenCostMoreWithEachUse) {
    SetPref("inventory-hintCount", 1);
    SetPref("progress-coins", 45);
    SignIn();
    // The fixture's player has six matches behind them, so the count is lowered to reach the free
    // stage.
    DI::di().progressSaver->SetMatchCount(1);
    EXPECT_EQ(Wallet().GetBattleFee(), 0);
    EXPECT_TRUE(Wallet().ConsumeBooster(InvType::HINT, 0));
    DI::di().progressSaver->SetMatchCount(2);
    EXPECT_EQ(Wallet().GetBattleFee(), 50);

    // The free use above left the stock alone: the one hint is still there.
    EXPECT_EQ(Wallet().GetBoosterCost(InvType::HINT, 0), (CostDetails{1, PurchaseType::INVENTORY, 1}));
    EXPECT_TRUE(Wallet().CheckEnoughBoosterForBattle());
    EXPECT_TRUE(Wallet().ConsumeBooster(InvType::HINT, 0));
    EXPECT_FALSE(Wallet().CheckEnoughBoosterForBattle());

    // The price rises from 20 by 10 with each use and stays at 40 from the third use on.
    for (const auto& [uses, price] : {std::pair{0, 20}, {1, 30}, {2, 40}, {5, 40}}) {
        EXPECT_EQ(Wallet().GetBoosterCost(InvType::HINT, uses), (CostDetails{price, PurchaseType::COINS}));
    }
    // One earlier use makes the price 30, and 45 - 30 = 15. The next call asks for 20, is refused
    // and takes nothing.
    EXPECT_TRUE(Wallet().ConsumeBooster(InvType::HINT, 1));
    EXPECT_FALSE(Wallet().ConsumeBooster(InvType::HINT, 0));
    EXPECT_EQ(Wallet().totalCoins(), 15);
}

TEST_F(WalletRules, TrophiesStopAtADateLockedArenaAndAWinNeverCostsAny) {
    LockArena(1, 30);
    SetPref("progress-trophy", 95);
    SignIn();
    // The next arena is locked until 12:30 and begins at 100 trophies, so from 95 a win can give
    // only 5.
    EXPECT_EQ(Wallet().GetBattleReward(Outcome::PLAYER_WON).economy, (BaseEconomyModel{100, 5}));
    EXPECT_EQ(Wallet().GetBattleReward(Outcome::PLAYER_LOST).economy.trophy, -6);
    EXPECT_EQ(Wallet().GetBattleReward(Outcome::DNF), BaseCombinedEconomyModel{});
    Wallet().AddTrophy(25, true, false);
    EXPECT_EQ(Wallet().trophy(), 100);

    // Setting the count directly passes the cap. A win is then worth 0, not the -30 that would
    // lead back to 100.
    Wallet().SetTrophyTo(130, true, false);
    EXPECT_EQ(Wallet().GetBattleReward(Outcome::PLAYER_WON).economy.trophy, 0);
    Wallet().AddTrophy(20, true, false);
    EXPECT_EQ(Wallet().trophy(), 130);
    // A loss does apply the cap: 130 - 6 = 124 is still over it, so the count falls to 100.
    Wallet().AddTrophy(-6, true, false);
    EXPECT_EQ(Wallet().trophy(), 100);
    EXPECT_EQ(Wallet().GetSelfElo(), 1250);
}

TEST_F(WalletRules, LookUpsFollowTheArenaAndSayWhenTheFileHasNoAnswer) {
    SetPref("progress-trophy", 100);
    SignIn();
    // Keys for the end of a match are completed with the arena's number, here 1 at 100 trophies;
    // other keys come back as they are.
    EXPECT_EQ(Wallet().GetRewardKey("match_end_loss"), "lose_1");
    EXPECT_EQ(Wallet().GetRewardKey("settings"), "settings");
    // A blank key means no reward, whereas a key that the file lacks is an error in the
    // configuration and throws.
    EXPECT_EQ(Wallet().GetReward(" "), BaseCombinedEconomyModel{});
    EXPECT_THROW(Wallet().GetReward("settings"), BrokenConfiguration);
    EXPECT_EQ(Wallet().GetWalletPurchaseDetails("unknown").economy.coins, -1);
    EXPECT_TRUE(Wallet().GetIAPModel("coins_large").second.HasOffer());
    EXPECT_FALSE(Wallet().GetIAPModel("coins_small").second.HasOffer());
    EXPECT_EQ(Wallet().GetMilestoneType("unknown"), MilestoneType::UNDEFINED);

    std::vector<EventData> events;
    Object listener;
    EventsModel::SendEvent.Subscribe(&listener, [&](const EventData& event) { events.push_back(event); });
    Wallet().ProcessProgressionReward("SM_0_1");
    EXPECT_THAT(events, ElementsAre(AnalyticsEventBuilders::BuildCurrencySourced(
                            "arena_small_milestone_unlock", "SM_0_1", "in_game", 100, 0, 1, 0)));
}

struct BadFile {
    const char* folder;
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture anything.
    void (*spoil)(Json&);
};

class BadEconomyFile : public EconomyTest, public testing::WithParamInterface<BadFile> {};

TEST_P(BadEconomyFile, IsNamedToThePlayerAndLeavesTheWalletAlone) {
    AllowErrors();
    SetPref("progress-coins", 77);
    // Has to come before Start, which reads the file. SignIn would not do here, since it waits for
    // the lobby.
    EditJson(std::filesystem::path("cloud/Prod") / GetParam().folder / GetParam().name, GetParam().spoil);
    Start();
    WaitForButton("tryAgain");
    EXPECT_TRUE(HasText(GetParam().name));
    EXPECT_FALSE(Wallet().isReady());
    EXPECT_EQ(IntPref("progress-coins"), 77);
}

// Each row leaves valid JSON, so the faults are in the content: missing sections, repeated or
// unknown ids, an emptied price list, a number where an offer belongs.
INSTANTIATE_TEST_SUITE_P(
    Files, BadEconomyFile,
    testing::Values(BadFile{"Game-Economy-Set", "economy.json", [](Json& file) { file = Json::object(); }},
                    BadFile{"Game-Economy-Set", "economy.json",
                            [](Json& file) { file["bigMilestones"][2]["id"] = "BM_0"; }},
                    BadFile{"Game-Economy-Set", "economy.json",
                            [](Json& file) { file["retryCostConfig"]["BM_4"].clear(); }},
                    BadFile{"Milestone-Set", "milestones.json",
                            [](Json& file) { file["milestones"].erase(3); }},
                    BadFile{"Milestone-Set", "milestones.json",
                            [](Json& file) { file["milestones"][1]["sm"][0] = "SM_0_1"; }},
                    BadFile{"Milestone-Set", "milestones.json",
                            [](Json& file) { file["milestones"][1]["sm"][0] = "none"; }},
                    BadFile{"Iap-Config-Set", "offers.json", [](Json& file) { file["starterPack"] = 3; }}));

}  // namespace
}  // namespace torvik
