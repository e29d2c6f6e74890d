/*
 * Plays through the shop mainly as a player would, by tapping named buttons and reading the
 * screen, and then checks the coins and hints that come out. Saved progress, the start date and
 * edits to the configuration are set before StartInLobby(), so that the game begins with them.
 * From there a purchase or an ad runs through its popup to Claim(), and expected sums are written
 * as the starting amount plus the gain. Step() lets the game run on, while AdvanceClock() jumps
 * over hours and days. Two plain tests check the texts of offers and boxes without starting a
 * game.
 */
#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/time/DateTimeProvider.h"
#include "economy/ads/AdData.h"
#include "economy/daily/DailyRewardSystem.h"
#include "economy/offers/OfferRules.h"
#include "economy/rewards/RewardProcessViews.h"
#include "economy/store/IAPManager.h"
#include "economy/store/PurchaseManager.h"
#include "engine/scene/Scenes.h"
#include "support/Json.h"
#include "tests/economy/store/StoreTest.h"
#include "tests/harness/BattlePlayer.h"

namespace torvik {
namespace {

using namespace std::chrono_literals;
using Supply = desktop::DesktopAdService::Supply;

TEST(OfferRules, PricesAndCountdowns) {
    // The price given is what remains after the discount, so the original is the price divided by
    // one minus the discount: 0.99 / 0.7 = 1.414, shown with two decimals.
    EXPECT_EQ(OfferRules::OriginalPrice("$0.99", 0.3F), "$1.41");
    // Commas before the decimal point are dropped on reading and not put back: 1089.00 / 0.5 =
    // 2178.00.
    EXPECT_EQ(OfferRules::OriginalPrice("₹1,089.00", 0.5F), "₹2178.00");
    // A decimal comma, or a text with no number in it, gives an empty string rather than a wrong
    // price.
    for (const char* unreadable : {"0,99 €", "€1,99", "free", ""})
        EXPECT_EQ(OfferRules::OriginalPrice(unreadable, 0.3F), "");
    EXPECT_EQ(OfferRules::ExactDiscount(0.333F), "33.3% OFF");
    // Hours run on past 24 instead of turning into days.
    EXPECT_EQ(OfferRules::Countdown(26h), "26:00:00");
}

TEST_F(StoreTest, ACancelledCardGivesNothingAndAnOfferReplacesTheReward) {
    StartInLobby();
    Shop("buyCoinsLarge");
    WaitForText("No real money is charged");
    // Closing the payment popup is the cancellation, so the balance must still be the starting one
    // before the card is tried again.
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
    // The ledger is copied between payment and claim, while the purchase is still open. Putting
    // this copy back later makes the store report the same purchase a second time.
    std::filesystem::copy(ledger, copy);
    Claim();
    // Copying without an overwrite option throws if the file is already there, so this also relies
    // on the claim having cleared the ledger entry.
    std::filesystem::copy(copy, ledger);
    ASSERT_EQ(OpenTransactions(), 1U);
    KillAndReturn();
    // The bundle's 1000 coins are there once, not twice, and the repeated report has still been
    // closed, so it will not come back on the next start.
    EXPECT_EQ(Coins(), kCoins + 1000);
    EXPECT_EQ(OpenTransactions(), 0U);
}

TEST_F(StoreTest, WhatIsGrantedIsWhatTheStoreReportsNotWhatWasAskedFor) {
    StartInLobby();
    Shop("buyBundleSmall");
    // With the bundle's popup open, the platform is asked directly for another product. The
    // confirmation then reports that one, so 500 coins arrive and not the 1000 of the bundle.
    Platform::Current().purchases->Purchase("torvik.coins_small");
    Tap("confirm");
    Step(0.1);
    EXPECT_EQ(Coins(), kCoins + 500);
    // Three is the number of hints the player starts with, so nothing of the bundle was added.
    EXPECT_EQ(Hints(), 3);
}

// Notes the coins of every model that it is given.
struct ListeningCard final : Object, Economy::Purchasing::IIAPModule {
    using Model = Economy::Purchasing::IAPProductModel;

    // The product id stays empty until the first model has arrived, as for a card that does not
    // yet know what it sells.
    std::string prodId() const override { return coins.empty() ? "" : "torvik.coins_small"; }
    std::string placement() const override { return {}; }
    std::string iapId() const override { return "coins_small"; }
    bool dontProcessReward() const override { return false; }
    // Configuring notes the coins too, so the list holds one entry for the configuration and one
    // for each later update.
    void Configure(const Model& model) override { UpdateRewards(model); }
    void AddListener(PurchaseRequest) override {}
    void UpdateRewards(const Model& model) override {
        coins.push_back(model.rewards.GetOriginalRewards().economy.coins);
    }
    // Names the base explicitly, so that the answer to the interface comes from the Object part,
    // which knows whether this card still exists.
    std::shared_ptr<const bool> Liveness() const override { return Object::Liveness(); }

    std::vector<int> coins;
};

TEST_F(StoreTest, AnEarlyCardIsConfiguredAndKeepsItsRewardInANewArena) {
    Start();
    ListeningCard card;
    // The store has not answered yet, so registering returns false. The card must be remembered
    // and configured later.
    EXPECT_FALSE(DI::di().iapManager->RegisterIAPModule(card));
    // This card is destroyed at the end of the statement, while its registration is still waiting.
    // The store must pass over it when the answer comes.
    DI::di().iapManager->RegisterIAPModule(*std::make_unique<ListeningCard>());
    WaitUntil([&] { return !card.coins.empty(); }, "the store to answer");
    EventsModel::ON_BIG_MS_CHANGE.Raise("BM_0");
    // The first 500 is from the configuration and the second from the change of arena, which must
    // not alter the reward.
    EXPECT_THAT(card.coins, testing::ElementsAre(500, 500));
}

TEST_F(StoreTest, WithoutAnAppStoreTheLobbyOpensAndCoinsStillBuy) {
    quietLobby = false;
    // An empty file leaves the store without products, so its start fails. The failure must be
    // logged once and must not keep the player from the lobby.
    EditContent("app-store.json", [](std::string& text) { text.clear(); });
    StartInLobby();
    ReachPlay();
    EXPECT_EQ(log.Count("IAPManager: OnInitializeFailed"), 1);
    EXPECT_FALSE(HasButton("offer"));
    Shop("getHintPack");
    // The hint pack is paid for with coins and needs no app store. Its five hints are counted
    // before the reward popup is claimed.
    EXPECT_EQ(Hints(), 3 + 5);
}

TEST_F(StoreTest, AnUnknownCoinCardIsRefused) {
    using namespace Economy::Purchasing;
    StartInLobby();
    // The call goes past the buttons, since no card carries this id. Refusing it means that no
    // coins are taken and no reward popup opens.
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
    // Closing the ad early earns nothing, but the same button must work again afterwards.
    Tap("close");
    Step(0.5);
    Tap("watchAdCoins");
    WatchAd();
    Claim();
    EXPECT_EQ(Coins(), 50);
    // The 50 coins from the ad are enough for the entry fee, as this second tap on play gets
    // through to matchmaking.
    Tap("play");
    WaitForScene(kMatchmaking);
}

TEST_F(StoreTest, ACardThatCostsTooMuchLeadsToMoreCoins) {
    // One coin short of the pack's price of 80, the closest miss there is.
    SetPref("progress-coins", 79);
    StartInLobby();
    Shop("getHintPack");
    WaitForText("Not Enough Coins");
    Ads().SetSupply(Supply::None);
    Tap("watchAdCoins");
    WaitForText("Ads are not available right now!", 1);
    Tap("buyCoinsSmall");
    // A cancelled purchase leads back to the same popup with the balance untouched, so the player
    // can try again from there.
    Tap("close");
    EXPECT_EQ(Coins(), 79);

    Tap("buyCoinsSmall");
    Tap("confirm");
    Claim();
    Tap("getHintPack");
    Claim();
    // The bought coins are added first and the pack is paid from them: 79 + 500 - 80 = 499.
    EXPECT_EQ(Coins(), 79 + 500 - 80);
    EXPECT_EQ(Hints(), 3 + 5);
}

TEST_F(StoreTest, RewardsThatMeetAnOpenPopupAreShownOneAfterAnother) {
    StartInLobby();
    Shop("getHintPack");
    WaitForButton("claim");
    bool isClaimed = false;
    // Three rewards arrive while the hint pack's popup is still open: 40 coins, 100 coins and a
    // view with 7 coins of its own. They have to queue up in this order.
    EventsModel::ON_AD_REWARD.Raise({"oocHint", true}, {});
    EventsModel::ON_AD_REWARD.Raise({"oocEntryFee", true}, {});
    Scenes::Root().AddChild().Add<RewardAutoClaimView>().ShowRewardView(
        {{7}}, Action::Unowned([&] { isClaimed = true; }));
    // Each tap closes the popup on show and brings up the next. The first tap claims the hint
    // pack, so the 7 coins are on show after the third and are never tapped.
    for (const char* next : {"+ 40", "+ 100", "+ 7"}) {
        Tap("claim");
        WaitForText(next);
    }
    // The callback writes to a local variable and has no owner, so the test waits for it here
    // before that variable goes out of scope.
    WaitUntil([&] { return isClaimed; }, "the last reward to claim itself");
}

TEST_F(StoreTest, TheOffersForAHintARetryAndTheFeePay) {
    StartInLobby();
    Drive().Load("EntryFeeScene");
    for (const auto& [offer, coins] : {std::pair{"hintAd", 40}, {"retryAd", 40}, {"entryAd", 100}}) {
        // The balance is read anew for each offer, because the gains of the earlier ones add up.
        const int before = Coins();
        Tap(offer);
        WaitForText("Get " + std::to_string(coins) + " Coins");
        Tap("watchAd");
        WatchAd();
        Claim();
        EXPECT_EQ(Coins(), before + coins) << offer;
    }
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
    // Without hints, play leads to an offer of boosters. Claiming the pack goes on to matchmaking
    // by itself, with no second tap on play.
    SetPref("inventory-hintCount", 0);
    StartInLobby();
    Tap("play");
    Tap("getHintPack");
    Tap("claim");
    WaitForScene(kMatchmaking);
    EXPECT_EQ(Hints(), 5);
}

TEST_F(StoreTest, OnlyAWatchedAdPaysAndTheDaysLimitEndsAtMidnight) {
    // With a limit of one ad a day, any failed or cancelled try that was counted by mistake would
    // leave no ad for the paid one below.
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
    // Closing before the reward is earned counts as cancelling. It pays nothing and, like the
    // failures above, does not use up the day's one ad.
    Tap("watchAd");
    Tap("close");
    WaitForText("You have cancelled reward ad!");
    Tap("ok");
    EXPECT_EQ(Coins(), kCoins);

    Tap("watchAd");
    WatchAd();
    Claim();
    EXPECT_EQ(Coins(), kCoins + 75);
    // After eleven hours it is still the same day, and the twelfth brings midnight. The Step() in
    // between gives the lobby a frame at the new time, so that a button returning too early would
    // be seen.
    AdvanceClock(11h);
    Step();
    EXPECT_FALSE(HasButton("watchAd"));
    AdvanceClock(1h);
    WaitForButton("watchAd", 1);
}

TEST_F(StoreTest, TheStoresAdPausesBetweenShowingsAndLeavesTheLobbysAlone) {
    StartInLobby();
    Shop("watchAd");
    WatchAd();
    Claim();
    EXPECT_EQ(Coins(), kCoins + 100);
    EXPECT_FALSE(HasButton("watchAd"));
    // The text is matched in part, so this accepts 00:09:50 to 00:09:59: a wait of ten minutes
    // that has just begun.
    EXPECT_TRUE(HasText("00:09:5"));
    // The lobby's own ad button is there at once, so the store's pause does not count against it.
    Tap("close");
    WaitForButton("watchAd", 1);
}

TEST_F(StoreTest, TheResultScreensAdPays) {
    SetPref("progress-matchCount", 3);
    SetPref("progress-node", "M_4");
    StartInLobby();
    Tap("play");
    BattlePlayer(Drive()).PlayBattle({Answer::Right});
    WaitForButton("watchAd");
    // Read on the result screen, so that whatever the match itself cost or paid is left out of the
    // sum.
    const int before = Coins();
    Tap("watchAd");
    WatchAd();
    Claim();
    EXPECT_EQ(Coins(), before + 50);
}

TEST_F(StoreTest, ADayOfBoxesAndOneKeptPastMidnight) {
    quietLobby = false;
    // Marks the starter pack as bought, so that its offer does not come up in the lobby.
    SetPref("sys_progressiap-strategy-progress", R"({"starterPackPurchased":true})");
    StartInLobby();
    // Opens one box and ends by tapping the gift again, so the panel is already open for whatever
    // the test does next.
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
    // The game is killed after paying 75 coins and before a box is opened. The payment must
    // survive, as the box is owed to the player.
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

// One box is free without any entry, and every FREE entry adds one to it, so a list with a single
// FREE makes two. Ads and coins are not counted as free but named on a second line, which is
// missing when there are none.
TEST(DailyBoxes, TheirLineCountsTheFreeOnesAndNamesTheWaysToMore) {
    using Economy::Server::TransactionType;
    const auto line = [](std::initializer_list<TransactionType> types) {
        std::vector<TransactionModel> purchases;
        for (const TransactionType type : types) purchases.push_back({.type = type});
        return DescribeDailyBoxes(purchases);
    };
    EXPECT_EQ(line({}), "1 free box every day!");
    EXPECT_EQ(line({TransactionType::FREE, TransactionType::WATCH_AD, TransactionType::WALLET}),
              "2 free boxes every day!\nMore for an ad or coins.");
    EXPECT_EQ(line({TransactionType::WATCH_AD, TransactionType::WATCH_AD}),
              "1 free box every day!\nMore for 2 ads.");
}

// The second free box is staged while the panel is closed, and is shuffled in on the panel's return.
TEST_F(StoreTest, EachClosedBoxOpensWhenTappedAndTheOpenedBoxShowsAllItGave) {
    EditJson(kEconomy, [](Json& economy) {
        // Gives every reward of the arena the same content, so the result does not depend on which
        // one is drawn: 40 coins and 2 hints a box.
        for (auto& [id, reward] : economy["dailyRewardsModel"]["rewards"]["BM_0"].items())
            reward = ParseJson(R"({"economy": {"coins": 40}, "inventory": {"hint": 2}})");
    });
    StartInLobby();
    Tap("gift");
    WaitForText("2 free boxes every day");
    for (const char* box : {"box1", "box2"}) {
        WaitForText("Pick a box!");
        Tap(box);
        WaitForButton("claim", 3);
        EXPECT_TRUE(HasText("2"));
        Claim();
        Tap("gift");
    }
    // Two boxes with two hints each are added to the three at the start.
    EXPECT_EQ(Hints(), 3 + 4);
    // The matcher needs a separate text for each entry, so both opened boxes have to show their
    // coins and their hints at the same time.
    EXPECT_THAT(Texts(), testing::IsSupersetOf<std::string>({"40", "2", "40", "2"}));
}

// The box under the finger mid-shuffle need not be the one the player meant, so none opens until the boxes
// rest.
TEST_F(StoreTest, ABoxTappedWhileTheBoxesAreShuffledStaysShut) {
    StartInLobby();
    Tap("gift");
    Tap("box1");
    Claim();
    Tap("gift");
    Step(1);
    const std::optional<Vec2> before = Drive().FindButton("box2");
    // The boxes are known to be moving once the second one is no longer where it was.
    WaitUntil([&] { return Drive().FindButton("box2") != before; }, "the shuffle");
    Tap("box2");
    // The prompt is hidden during the shuffle. If it were back already, the tap would have hit a
    // resting box and the test would prove nothing.
    EXPECT_FALSE(HasText("Pick a box!")) << "the shuffle was over before the tap";
    WaitForText("Pick a box!");
    Step(2.5);
    // The early tap must not be kept and carried out later either. Only the new tap on the resting
    // box opens it.
    EXPECT_FALSE(HasButton("claim"));
    Tap("box2");
    WaitForButton("claim", 3);
}

TEST_F(StoreTest, AFailedPaymentForABoxIsOfferedAgainUntilMidnightBringsAFreeOne) {
    EditJson(kEconomy, [](Json& economy) {
        // The only way to another box costs 9000 coins, more than the player has, so the payment
        // is bound to fail.
        economy["dailyRewardsModel"]["retryPurchaseMethods"] =
            ParseJson(R"([{"id": "dear", "type": 2, "cost": {"coins": 9000}}])");
    });
    const auto reopen = [&] {
        Tap("close");
        Tap("gift");
    };
    StartInLobby();
    Tap("gift");
    Tap("box1");
    Claim();
    const int before = Coins();
    Tap("gift");
    Tap("anotherForCoins");
    WaitForText("Not enough coins");
    EXPECT_EQ(Coins(), before);
    reopen();
    WaitForButton("anotherForCoins");

    // Twelve hours lead past midnight. The new day's free box takes the place of the unpaid one,
    // so the button for coins is gone.
    AdvanceClock(12h);
    reopen();
    WaitForText("Pick a box!");
    EXPECT_FALSE(HasButton("anotherForCoins"));
}

TEST_F(StoreTest, TheStarterPackIsPlainAtFirstThenTimedAndThenGone) {
    quietLobby = false;
    // At seven matches the pack shows neither discount nor countdown. At eight the timed offer
    // begins, with 30% off.
    SetPref("progress-matchCount", 7);
    StartInLobby();
    WaitForButton("buyStarter");
    EXPECT_FALSE(HasText("% OFF") || HasText("Ends in"));

    SetPref("progress-matchCount", 8);
    StartInLobby();
    WaitForText("30% OFF");
    Quit();
    // After 22 hours 26 are left, so the offer lasts 48 in all. The minute less leaves room for
    // the seconds the test itself takes, so the countdown still reads 26:00.
    AdvanceClock(22h - 1min);
    StartInLobby();
    WaitForText("26:00:");

    // It runs out while its panel holds up the lobby.
    AdvanceClock(27h);
    DI::di().dateTimeProvider->SyncServerTime();
    WaitUntil([&] { return !HasText("30% OFF"); }, "the offer to end", 3);
    ReachPlay();
    StartInLobby();
    ReachPlay();
    EXPECT_FALSE(HasButton("offer"));
}

TEST_F(StoreTest, APackThatEndsWhileItIsBeingPaidForIsStillGranted) {
    // Ten seconds before midnight, so that the offer ends while the payment popup is open.
    startDate = kDayOfAPack + 12h - 10s;
    StartInLobby();
    Tap("buyDaily");
    WaitUntil([&] { return !HasText("40% OFF"); }, "midnight to end the offer");
    // The payment was begun in time. Confirming it after the end still gives the ten hints, though
    // the offer is gone from the lobby.
    Tap("confirm");
    Claim();
    EXPECT_EQ(Hints(), 3 + 10);
    ReachPlay();
    EXPECT_FALSE(HasButton("offer"));
}

TEST_F(StoreTest, TheDailyPackIsSoldOnceInItsWindow) {
    startDate = kDayOfAPack;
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
    // A day later another pack is on sale, told apart by its discount of 50% instead of 40%.
    WaitForText("50% OFF");
}

TEST_F(StoreTest, BrokenOffersAdsAndBoxesNeverHoldUpTheLobby) {
    quietLobby = false;
    startDate = kDayOfAPack;
    // Four things are spoilt in the two files: the timed starter pack, the day's pack, the lobby's
    // ad and the daily boxes. Each has to be logged and skipped, hence at least four messages
    // below.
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
    // The address is still incomplete, so pressing Enter must not send it.
    Type("me@example");
    Press(Key::Enter);
    EXPECT_EQ(log.Count("Sending mail to"), 0);
    Tap("mailAddress");
    // The field keeps what was typed before, so this only adds the ending.
    Type(".com");
    Tap("confirm");
    EXPECT_EQ(log.Count("Sending mail to"), 1);
    StartInLobby();
    Step(3);
    // After a restart play can be reached, so the prize does not cover the lobby a second time.
    EXPECT_TRUE(HasButton("play"));
}

}  // namespace
}  // namespace torvik
