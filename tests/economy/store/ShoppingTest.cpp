#include "economy/offers/OfferRules.h"
#include "economy/store/PurchaseManager.h"
#include "support/Json.h"
#include "tests/economy/store/StoreTest.h"
#include "tests/harness/BattlePlayer.h"

namespace torvik {
namespace {

using namespace std::chrono_literals;
using Supply = desktop::DesktopAdService::Supply;
constexpr const char* kEconomy = "cloud/Prod/Game-Economy-Set/economy.json";
constexpr const char* kOffers = "cloud/Prod/Iap-Config-Set/offers.json";

TEST(OfferRules, PricesAndCountdowns) {
    EXPECT_EQ(OfferRules::OriginalPrice("$0.99", 0.3F), "$1.41");
    EXPECT_EQ(OfferRules::OriginalPrice("₹1,089.00", 0.5F), "₹2178.00");
    for (const char* unreadable : {"0,99 €", "€1,99", "free", ""})
        EXPECT_EQ(OfferRules::OriginalPrice(unreadable, 0.3F), "");
    EXPECT_EQ(OfferRules::ExactDiscount(0.333F), "33.3% OFF");
    EXPECT_EQ(OfferRules::Countdown(26h), "26:00:00");
}

TEST_F(StoreTest, ACancelledCardGivesNothingAndAnOfferReplacesTheReward) {
    StartInLobby();
    Shop("buyCoinsLarge");
    WaitForText("No real money is charged");
    Tap("close");
    EXPECT_EQ(Coins(), kCoins);
    Tap("buyCoinsLarge");
    Tap("confirm");
    Claim();
    EXPECT_EQ(Coins(), kCoins + 5000);
}

TEST_F(StoreTest, ARepeatedReportGrantsNothing) {
    StartInLobby();
    Shop("buyBundleSmall");
    Tap("confirm");
    const auto ledger = options.dataFolder / "purchases";
    const auto copy = options.dataFolder / "copy";
    std::filesystem::copy(ledger, copy);
    Claim();
    std::filesystem::copy(copy, ledger);
    ASSERT_EQ(OpenTransactions(), 1U);
    KillAndReturn();
    EXPECT_EQ(Coins(), kCoins + 1000);
    EXPECT_EQ(OpenTransactions(), 0U);
}

TEST_F(StoreTest, AnUnknownCoinCardIsRefused) {
    using namespace Economy::Purchasing;
    StartInLobby();
    PurchaseManager::instance().Purchase("nothing", PurchaseMethod::WALLET);
    Step(0.1);
    EXPECT_EQ(Coins(), kCoins);
    EXPECT_FALSE(HasButton("claim"));
}

TEST_F(StoreTest, APennilessPlayerEarnsTheFeeEvenAfterCancelling) {
    SetPref("progress-coins", 0);
    StartInLobby();
    Tap("play");
    Tap("watchAdCoins");
    Tap("close");
    Step(0.5);
    Tap("watchAdCoins");
    WatchAd();
    Claim();
    EXPECT_EQ(Coins(), 50);
    Tap("play");
    WaitForScene(kMatchmaking);
}

TEST_F(StoreTest, FreeEntryPaysForAnAd) {
    SetPref("progress-coins", 0);
    StartInLobby();
    Tap("freeEntry");
    WaitForText("Out of Coins");
    Tap("watchAd");
    WatchAd();
    Claim();
    EXPECT_EQ(Coins(), 100);
}

TEST_F(StoreTest, BuyingTheMissingBoostersStartsTheBattle) {
    SetPref("inventory-hintCount", 0);
    StartInLobby();
    Tap("play");
    Tap("getHintPack");
    Tap("claim");
    WaitForScene(kMatchmaking);
    EXPECT_EQ(Hints(), 5);
}

TEST_F(StoreTest, OnlyAWatchedAdPaysAndTheDaysLimitEndsAtMidnight) {
    EditJson(kEconomy, [](Json& economy) { economy["rewardAds"]["lobby_0"]["countPerDay"] = 1; });
    StartInLobby();
    for (const Supply supply : {Supply::None, Supply::FailsToShow}) {
        Ads().SetSupply(supply);
        Tap("watchAd");
        WaitForText("Ads are not available right now!");
        Tap("ok");
    }
    Ads().SetSupply(Supply::Plenty);
    Step(3);
    Tap("watchAd");
    Tap("close");
    WaitForText("You have cancelled reward ad!");
    Tap("ok");
    EXPECT_EQ(Coins(), kCoins);

    Tap("watchAd");
    WatchAd();
    Claim();
    EXPECT_EQ(Coins(), kCoins + 75);
    AdvanceClock(11h);
    Step();
    EXPECT_FALSE(HasButton("watchAd"));
    AdvanceClock(1h);
    WaitForButton("watchAd", 1);
}

TEST_F(StoreTest, TheResultScreensAdPays) {
    SetPref("progress-matchCount", 3);
    SetPref("progress-node", "M_4");
    StartInLobby();
    Tap("play");
    BattlePlayer(Drive()).PlayBattle({Answer::Right});
    WaitForButton("watchAd");
    const int before = Coins();
    Tap("watchAd");
    WatchAd();
    Claim();
    EXPECT_EQ(Coins(), before + 50);
}

TEST_F(StoreTest, ADayOfBoxesAndOneKeptPastMidnight) {
    quietLobby = false;
    SetPref("sys_progressiap-strategy-progress", R"({"starterPackPurchased":true})");
    StartInLobby();
    const auto open = [&](const char* box) {
        const int before = Coins();
        WaitForText("Pick a box!");
        Tap(box);
        Claim();
        EXPECT_GT(Coins(), before);
        Tap("gift");
    };
    open("box1");
    open("box2");
    Tap("anotherForAd");
    WatchAd();
    open("box3");
    const int before = Coins();
    Tap("anotherForCoins");
    Kill();
    EXPECT_EQ(Coins(), before - 75);

    // The new day's free box, the one paid for, and the free payment's come before the next ad.
    AdvanceClock(13h);
    StartInLobby();
    for (const char* box : {"box1", "box2", "box3"}) open(box);
    WaitForButton("anotherForAd");
    StartInLobby();
    Tap("gift");
    WaitForText("Please comeback tomorrow");
}

TEST_F(StoreTest, TheDailyPackIsSoldOnceInItsWindow) {
    startDate = std::chrono::sys_days(2026y / 12 / 26) + 12h;
    StartInLobby();
    WaitForText("40% OFF");
    Tap("buyDaily");
    Tap("confirm");
    Claim();
    EXPECT_EQ(Hints(), 3 + 10);
    quietLobby = false;
    StartInLobby();
    ReachPlay();
    EXPECT_FALSE(HasButton("offer"));
    AdvanceClock(24h);
    StartInLobby();
    WaitForText("50% OFF");
}

TEST_F(StoreTest, BrokenOffersAdsAndBoxesNeverHoldUpTheLobby) {
    quietLobby = false;
    startDate = std::chrono::sys_days(2026y / 12 / 26) + 12h;
    EditJson(kOffers, [](Json& offers) {
        offers["starterPack"]["timed"]["prod_id"] = "nothing";
        offers["dailyLimitedPacks"]["pack_20261226"]["uiType"] = 3;
    });
    EditJson(kEconomy, [](Json& economy) {
        economy["rewardAds"].erase("lobby_0");
        economy.erase("dailyRewardsModel");
    });
    StartInLobby();
    ReachPlay();
    for (const char* button : {"offer", "watchAd", "gift"}) EXPECT_FALSE(HasButton(button)) << button;
    EXPECT_GE(log.Count("is not configured"), 4);
}

TEST_F(StoreTest, TheCampaignPrizeIsOfferedOnceAndNeedsAnAddress) {
    EditJson(kEconomy, [](Json& economy) { economy["marketing_win_ms_key"] = "BM_0"; });
    StartInLobby();
    Tap("mailAddress");
    Type("me@example");
    Press(Key::Enter);
    EXPECT_EQ(log.Count("Sending mail to"), 0);
    Tap("mailAddress");
    Type(".com");
    Tap("confirm");
    EXPECT_EQ(log.Count("Sending mail to"), 1);
    StartInLobby();
    Step(3);
    EXPECT_TRUE(HasButton("play"));
}

}  // namespace
}  // namespace torvik
