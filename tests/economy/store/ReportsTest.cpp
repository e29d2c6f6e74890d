// What analytics hears of each way of paying.
#include <fmt/format.h>

#include "core/EventsModel.h"
#include "economy/ads/AdData.h"
#include "engine/scene/Scenes.h"
#include "support/Json.h"
#include "tests/economy/store/StoreTest.h"

namespace torvik {
namespace {

using testing::ElementsAre;

// Turns each event of interest into one line of text, so that a test can compare names, values and
// their order at a glance.
class StoreReports : public StoreTest {
public:
    void StartListening() {
        StartInLobby();
        // Subscribed once the lobby is reached, so nothing that start-up sends gets into the
        // lists.
        EventsModel::SendEvent.Subscribe(&Scenes::Root(), [this](const EventData& event) {
            std::string line = event.eventName;
            if (!line.starts_with("iap_") && !line.starts_with("ad_") && !line.starts_with("currency_"))
                return;
            for (const auto& [key, value] : event.eventData) {
                // Values are expected to be an int or a string; with any other type std::get
                // throws and the test fails.
                const int* number = std::get_if<int>(&value);
                line += fmt::format(" {}={}", key,
                                    number ? std::to_string(*number) : std::get<std::string>(value));
            }
            sent_.push_back(line);
        });
    }
    // Since the last call.
    std::vector<std::string> Sent() { return std::exchange(sent_, {}); }

    // Builds the line expected for a grant. The amounts are passed as finished "key=value" text,
    // in the order in which the event carries them.
    static std::string Sourced(const char* name, const char* type, const char* economy, const char* amounts) {
        return fmt::format("currency_sourced transaction_name={} transaction_type={} economy_type={} {}",
                           name, type, economy, amounts);
    }

private:
    std::vector<std::string> sent_;
};

TEST_F(StoreReports, CardsForMoneyCoinsAndAnAd) {
    StartListening();
    // Starts with a space, so that it can be joined straight to an event's name.
    const std::string card = " iap_sku=torvik.bundle_small sku_type=bundle_small event_location=iap_store";
    Shop("buyBundleSmall");
    Tap("close");
    // Closing the payment still ends the attempt with an event of its own, so each click has an
    // outcome.
    EXPECT_THAT(Sent(), ElementsAre("iap_clicked" + card, "iap_unsuccessful" + card + " reason=Cancelled"));

    // The store is still open at this card after the cancelled try, so a tap is enough.
    Tap("buyBundleSmall");
    Tap("confirm");
    Claim();
    // The grant is reported between the click and the success.
    EXPECT_THAT(Sent(), ElementsAre("iap_clicked" + card,
                                    Sourced("bundle_pack", "bundle_small", "iap",
                                            "gc_1_ingame=1000 hint_count=5 retry_count=5"),
                                    "iap_successful" + card));

    Shop("getHintPack");
    Claim();
    // Paying with coins sends two lines, first the 80 that leave and then what they bought.
    EXPECT_THAT(Sent(), ElementsAre("currency_sunk transaction_name=booster_bundle "
                                    "transaction_type=hint_pack economy_type=ingame gc_1_ingame=80",
                                    Sourced("booster_bundle", "hint_pack", "ingame", "hint_count=5")));

    Shop("watchAdCoins");
    WatchAd();
    // An ad on a card reports its completion but no start, unlike the ads asked for through
    // SHOW_AD in the next test.
    EXPECT_THAT(Sent(), ElementsAre("ad_completed ad_type=REWARD ad_placement=iapAd",
                                    Sourced("ad_coins", "", "ads", "gc_1_ingame=50")));
    EXPECT_EQ(TextPref("sys_progressads-perDay-usedCountad_coins"), "1");
}

TEST_F(StoreReports, EachKindOfAdAnswersOnce) {
    StartListening();
    std::vector<bool> answers;
    const auto ask = [&](AdData ad) {
        EventsModel::SHOW_AD.Raise(ad, {&Scenes::Root(), [&](bool watched) { answers.push_back(watched); }});
    };
    const std::string video = " ad_type=REWARD ad_placement=here";

    ask({.adId = "oocHint", .adPlacement = "here"});
    WatchAd();
    EXPECT_THAT(Sent(), ElementsAre("ad_started" + video, "ad_completed" + video,
                                    Sourced("ooc_hint", "hints", "ads", "gc_1_ingame=40")));
    // Without an adId there is neither a completion nor a grant to report, yet whoever asked still
    // hears true.
    ask({.adPlacement = "here"});
    WatchAd();
    EXPECT_THAT(Sent(), ElementsAre("ad_started" + video));
    ask({.type = AdData::Type::INTERSTITIAL});
    Tap("close");
    EXPECT_THAT(Sent(), ElementsAre("ad_started ad_type=INTERSTITIAL ad_placement=",
                                    "ad_completed ad_type=INTERSTITIAL ad_placement="));
    // Taking the answers out leaves the list empty, so the refusals below are counted on their
    // own.
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre(true, true, true));

    // A banner is answered with false and sends no event.
    ask({.type = AdData::Type::BANNER});
    Ads().SetSupply(desktop::DesktopAdService::Supply::FailsToShow);
    ask({.adId = "oocHint", .adPlacement = "here"});
    // Leaves time for the failure to come back. The start was already reported, so it stands
    // without a completion.
    Step(4);
    EXPECT_THAT(Sent(), ElementsAre("ad_started" + video));
    EXPECT_THAT(answers, ElementsAre(false, false));
    // The 40 coins reported for the hint ad were not added to the balance by showing it.
    EXPECT_EQ(Coins(), kCoins);
}

TEST_F(StoreReports, AGiftBox) {
    EditJson(kEconomy, [](Json& economy) {
        // With a single reward left to draw, the outcome is the same whichever box is tapped.
        economy["dailyRewardsModel"]["rewards"]["BM_0"] =
            ParseJson(R"({"only": {"economy": {"coins": 50}, "inventory": {"hint": 1}}})");
    });
    StartListening();
    Tap("gift");
    Tap("box1");
    Claim();
    // The first box is free, so nothing is reported as spent.
    EXPECT_THAT(Sent(), ElementsAre(Sourced("daily_reward", "", "in_game", "gc_1_ingame=50 hint_count=1")));
}

}  // namespace
}  // namespace torvik
