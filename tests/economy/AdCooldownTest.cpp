/*
 * Checks the pause between rewarded ads, first on AdCooldownModel alone with times passed in, then
 * through the manager of a running game. An ad is started and completed, and its completion sets
 * when the next may be seen.
 */
#include "economy/ads/AdCooldownManager.h"
#include "economy/config/ServerEconomyModel.h"
#include "tests/economy/EconomyTest.h"

namespace torvik {
namespace {

using namespace std::chrono_literals;

TEST(AdCooldown, PausesBetweenAdsAndClosesAtTheDailyLimitUntilMidnight) {
    const LocalTime day = std::chrono::local_days(2025y / 6 / 4);
    const RewardAdModel limits{.cooldown = 600, .countPerDay = 2};
    AdCooldownModel ad("lobbyAd", day);
    const auto watch = [&](TimeSpan start) {
        ad.Start(day + start);
        ad.Complete(day + start + 2min, limits);
        return ad.nextAdTime - day;
    };
    // The pause runs from the end of the ad: 9:02 plus 600 s is 9:12.
    EXPECT_EQ(watch(9h), 9h + 12min);
    // New limits are applied to the last completion, not to the present: 9:02 plus an hour gives
    // 10:02.
    ad.Retime(day + 9h + 5min, {.cooldown = 3600, .countPerDay = 2});
    EXPECT_EQ(ad.nextAdTime - day, 10h + 2min);
    EXPECT_EQ(watch(11h), 24h);
    // 33 h is 9:00 on the next day, where the count starts afresh.
    EXPECT_EQ(watch(33h), 33h + 12min);
    watch(47h + 59min);
    EXPECT_EQ(ad.count, 0) << "an ad that spans midnight counts for neither day";

    const Json saved = ad.ToJson(-(3h + 30min));
    EXPECT_EQ(saved["adStartTime"], "2025-06-05T23:59:00.000-03:30");
    EXPECT_EQ(AdCooldownModel::FromJson(saved).nextAdTime, ad.nextAdTime);
}

class AdCooldowns : public EconomyTest {
protected:
    static AdCooldownManager& Ads() { return *DI::di().adCooldownManager; }
};

TEST_F(AdCooldowns, ArenasShareAPauseWhichSurvivesARestartAndADamagedSaveDoesNotMatter) {
    SetPref("keys-rewardAdsCooldown", R"({"iapAd":{"count":"many"}})");
    SignIn();
    for (const char* key : {"Lobby_iap_0", "unknown"}) {
        Ads().OnAdStart(key);
        Ads().OnAdComplete(key);
    }
    EXPECT_EQ(Ads().GetNextAdAt("lobbyAd"), "00:05:00");
    EXPECT_EQ(Ads().GetNextAdAt("iapAd"), std::nullopt);

    SignIn();
    // Only its presence is checked, since signing in takes time off the five minutes.
    EXPECT_NE(Ads().GetNextAdAt("lobbyAd"), std::nullopt);
    AdvanceClock(5min);
    EXPECT_EQ(Ads().GetNextAdAt("lobbyAd"), std::nullopt);
}

}  // namespace
}  // namespace torvik
