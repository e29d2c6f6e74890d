// The shipped economy, milestone and offer files: that they agree, and that they make a fair game.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <set>

#include "core/saving/JsonConverter.h"
#include "core/time/Dates.h"
#include "economy/config/IAPConfigModel.h"
#include "economy/wallet/EconomyRules.h"
#include "lobby/progression/BadgeTracker.h"
#include "support/Paths.h"

namespace torvik {
namespace {

// Reads the whole file into one string through stream iterators before parsing. A file that cannot
// be opened does not throw at this point: the iterators meet at once and FromJson is handed an
// empty string.
template <class Model>
Model ReadCloudFile(const char* name) {
    std::ifstream file(ProjectFolder() / "content/cloud/Prod" / name);
    return JsonConverter::FromJson<Model>(std::string(std::istreambuf_iterator<char>(file), {}));
}

// GoogleTest builds a new fixture for each test, so every test reads the three files again and may
// rely on finding them unchanged by the test before.
class ShippedEconomy : public testing::Test {
protected:
    // Default member initializers run before this body, so PostInit works on an economy that has
    // already been parsed.
    ShippedEconomy() { economy.PostInit(); }

    int Coins(const BigMilestonesModel& arena, const char* adScreen) const {
        return economy.rewardAds.At(Economy::Rules::RewardKey(arena, adScreen)).reward.economy.coins;
    }

    ServerEconomyModel economy = ReadCloudFile<ServerEconomyModel>("Game-Economy-Set/economy.json");
    ServerMilestoneModel ladder = ReadCloudFile<ServerMilestoneModel>("Milestone-Set/milestones.json");
    IAPConfigModel offers = ReadCloudFile<IAPConfigModel>("Iap-Config-Set/offers.json");
};

// Lines up each arena's trophy need, those of its sub-milestones and that of the next arena, and
// demands that neighbours lie at least one win apart. If a win pays 30, needs of 0, 30 and 60
// hold, while 0 and 20 fail. A player below one need then stays below the one after it whatever a
// single win adds.
TEST_F(ShippedEconomy, TenArenasRiseSoThatOneWinNeverPassesTwoMilestones) {
    RequirePlayable(economy);
    RequireSameLadder(economy, ladder);
    // An assertion rather than an expectation, because the loop below indexes by fixed position
    // and must not run on a ladder of another size.
    ASSERT_EQ(ladder.milestones.size(), 10U);
    EXPECT_EQ(economy.bigMilestones[0].unlockNeeds.trophy, 0);
    // Stops one short of the tenth arena, since every round also reads the arena at index + 1.
    for (std::size_t index = 0; index < 9; ++index) {
        const BigMilestonesModel& arena = economy.bigMilestones[index];
        EXPECT_EQ(arena.id, fmt::format("BM_{}", index));
        std::vector needs{arena.unlockNeeds.trophy};
        for (const auto& id : ladder.milestones[index].sm)
            needs.push_back(economy.subMilestoneMap().At(id).unlockNeeds.trophy);
        needs.push_back(economy.bigMilestones[index + 1].unlockNeeds.trophy);
        for (std::size_t i = 1; i < needs.size(); ++i) {
            EXPECT_GE(needs[i] - needs[i - 1], arena.arenaRewards.win.economy.trophy) << arena.id;
        }
    }
}

// Walks every arena through each table that is keyed by arena, so an arena added to the ladder but
// forgotten in one of them shows up here, with its id in the trace.
TEST_F(ShippedEconomy, EveryArenaHasEveryAdCardPackAndBox) {
    const auto& boxes = economy.dailyRewardsModel.value().rewards;
    for (const BigMilestonesModel& arena : economy.bigMilestones) {
        SCOPED_TRACE(arena.id);
        for (const char* screen : {"oocEntryFee", "oocHint", "oocRetry", "lobbyAd", "iapAd", "match_end_win",
                                   "match_end_draw", "match_end_loss"}) {
            EXPECT_GT(Coins(arena, screen), 0) << screen;
        }
        for (const auto& [id, card] : economy.AdsConfig)
            EXPECT_TRUE(economy.AdRewards.At(card.rewardID).At(arena.id).HasValue());
        for (const auto& [id, prices] : economy.walletPurchasePrices) {
            EXPECT_GT(prices.At(arena.id).economy.coins, 0) << id;
            EXPECT_NE(economy.walletPurchaseRewards.At(id).At(arena.id), BaseCombinedEconomyModel{}) << id;
        }
        // Two lookups in a row: the arena's id gives a key, and that key must in turn lead to a
        // reward that has a value.
        for (const auto& [id, keys] : offers.dailyLimitedRewardMap)
            EXPECT_TRUE(offers.commonRewardValues.At(keys.At(arena.id)).HasValue());
        // Equal size together with every box id of BM_0 being found here means that both arenas
        // hold the same ids. Either check alone would let an extra or a swapped box through.
        EXPECT_EQ(boxes.At(arena.id).size(), boxes.At("BM_0").size());
        for (const auto& [id, reward] : boxes.At("BM_0")) EXPECT_TRUE(boxes.At(arena.id).At(id).HasValue());
    }
}

TEST_F(ShippedEconomy, EveryOfferIsAProductOfTheStore) {
    for (const auto& [id, item] : economy.iapConfigs)
        EXPECT_TRUE(economy.iapRewards.At(item.At("default")).HasValue());
    for (const auto& [id, offer] : economy.iapOffers) EXPECT_TRUE(economy.iapConfigs.Find(id));
    for (const auto& key :
         {offers.packAppearConfig.starterPackKey, offers.packAppearConfig.offerStarterPackKey}) {
        EXPECT_TRUE(economy.iapRewards.Find(offers.starterPack.At(key).prod_id));
        EXPECT_TRUE(offers.commonRewardValues.Find(offers.starterPack.At(key).rewardID));
    }
    // Gathers the layout of every daily pack, because the comparison after the loop is exact: a
    // pack with layout 3 fails it, and so does a file in which no pack uses layout 1.
    std::set<int> layouts;
    for (const auto& [id, pack] : offers.dailyLimitedPacks) {
        EXPECT_TRUE(Dates::Parse(pack.appearDate) && economy.iapRewards.Find(pack.prod_id) &&
                    offers.dailyLimitedRewardMap.Find(pack.rewardID))
            << id;
        layouts.insert(pack.uiType);
    }
    EXPECT_EQ(layouts, (std::set{0, 1, 2}));
}

// Compares the ad's coins with the full fee and leaves the wallet out of the sum, so the promise
// holds from zero coins. Both ways to such an ad are checked, the lobby screen's reward and the
// "coins" card.
TEST_F(ShippedEconomy, OneAdPaysAnEmptyWalletsEntryFee) {
    for (const BigMilestonesModel& arena : economy.bigMilestones) {
        EXPECT_GE(Coins(arena, "lobbyAd"), arena.entryFee.coins) << arena.id;
        EXPECT_GE(economy.AdRewards.At("coins").At(arena.id).economy.coins, arena.entryFee.coins) << arena.id;
    }
}

// With no ads, boxes or purchases. Every twenty battles hold ten wins in a random order, so losing streaks
// occur.
TEST_F(ShippedEconomy, APlayerWhoWinsHalfTheBattlesReachesTheTopAndNeverRunsDry) {
    BadgeTracker place;
    place.Init(economy, ladder);
    const auto isPast = [](const std::string&) { return true; };
    for (unsigned player = 0; player < 50; ++player) {
        // Seeded with the player's number, so a player who fails can be replayed with the same
        // standard library.
        std::mt19937 chance(player);
        std::array<bool, 20> wins{};
        std::fill_n(wins.begin(), 10, true);
        // The first arena counts as rewarded from the start, so its unlock coins are not paid on
        // top of the seed wallet.
        std::set<std::string> rewarded{"BM_0"};
        BaseEconomyModel wallet = economy.seed.economy;
        place.UpdateTrophy(wallet.trophy, isPast);

        for (std::size_t battle = 0; battle < 800; ++battle) {
            // Shuffles at battles 0, 20, 40 and so on. Ten losses may end one block and ten more
            // begin the next, so a streak can reach twenty.
            if (battle % wins.size() == 0) std::ranges::shuffle(wins, chance);
            const BigMilestonesModel& arena = economy.bigMilestoneMap().At(place.currentBigMs());
            ASSERT_GE(wallet.coins, arena.entryFee.coins) << "player " << player << ", battle " << battle;
            const auto& paid = wins[battle % wins.size()] ? arena.arenaRewards.win : arena.arenaRewards.lose;
            wallet.coins += paid.economy.coins - arena.entryFee.coins;
            // Keeps trophies between zero and the limit: a sum of -5 becomes 0. The next round
            // picks its arena, and with it the fee, from this result.
            wallet.trophy =
                std::clamp(wallet.trophy + paid.economy.trophy, 0, Economy::Rules::TrophyLimit(economy, 0));

            place.UpdateTrophy(wallet.trophy, isPast);
            const auto& [id, type] = place.currentMs();
            // Insertion fails for a milestone that was paid before, so falling back and climbing
            // again earns nothing twice. One look after each battle is enough as long as a win
            // passes at most one milestone, which the ladder test demands.
            if (!rewarded.insert(id).second) continue;
            wallet.coins += type == MilestoneType::BIG_MS
                                ? economy.bigMilestoneMap().At(id).unlockRewards.economy.coins
                                : economy.subMilestoneMap().At(id).unlockRewards.economy.coins;
        }
        EXPECT_TRUE(rewarded.contains("BM_9")) << "player " << player;
    }
}

// Two battles cost two fees, and the pair must return more than that. With a fee of 100, a win of
// 180 and a loss of 30 pass with 210, while a total of exactly 200 fails.
TEST_F(ShippedEconomy, AWinAndALossTogetherPayInEveryArena) {
    for (const BigMilestonesModel& arena : economy.bigMilestones) {
        const auto& rewards = arena.arenaRewards;
        EXPECT_GT(rewards.win.economy.coins + rewards.lose.economy.coins, 2 * arena.entryFee.coins)
            << arena.id;
    }
}

}  // namespace
}  // namespace torvik
