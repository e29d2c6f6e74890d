/*
 * Maps the economy and milestone files to their structs and decides whether they can be used.
 * Parsing fills the lists, PostInit then indexes arenas and milestones by id, and the two Require
 * functions reject bad data by throwing. PostInit must have run before RequireSameLadder, which
 * looks milestones up in the map.
 */
#include "economy/config/ServerEconomyModel.h"

#include <algorithm>

#include "support/Json.h"

namespace torvik::Economy::Server {

TORVIK_JSON_FIELDS(ArenaRewardsModel, win, lose, draw);
TORVIK_JSON_FIELDS(ResultsAdModel, win, draw, lose);
TORVIK_JSON_FIELDS(BigMilestonesModel, id, unlockNeeds, unlockRewards, arenaRewards, entryFee, oocEntreeAd,
                   oocHintAd, oocRetryAd, lobbyCoinsAd, iapAd, resultAd, unlockDate);
TORVIK_JSON_FIELDS(SubMilestonesModel, id, unlockNeeds, unlockRewards, displayName);
TORVIK_JSON_FIELDS(RewardAdModel, placementId, cooldown, countPerDay, reward);
TORVIK_JSON_FIELDS(AdConfig, rewardID, cpd, cooldown);
TORVIK_JSON_FIELDS(OfferEconomyModel, rewards, offerPercentage);
TORVIK_JSON_FIELDS(PurchaseDataModel, purchaseDataid, rewardId, method);
TORVIK_JSON_FIELDS(TransactionModel, id, type, cost);
TORVIK_JSON_FIELDS(DailyRewardsModel, dummy, rewards, retryPurchaseMethods);
TORVIK_JSON_FIELDS(ServerEconomyModel, seed, info, bigMilestones, subMilestones, rewardAds, AdsConfig,
                   AdRewards, iapOffers, iapConfigs, iapRewards, walletPurchaseRewards, walletPurchasePrices,
                   purchaseDataModels, dailyRewardsModel, oob_threshold, hintCostConfig, retryCostConfig,
                   extraTimeCostConfig, milestone_cap, marketing_win_ms_key);
TORVIK_JSON_FIELDS(MilestonesModel, id, city, picUrl, baseColor, sm);
TORVIK_JSON_FIELDS(ServerMilestoneModel, info, milestones);

// The maps are emptied first, so a second call does not trip over its own ids. They hold copies: a
// later change to the lists does not reach them until this runs again.
void ServerEconomyModel::PostInit() {
    bigMilestoneMap_ = {};
    for (const BigMilestonesModel& arena : bigMilestones) bigMilestoneMap_.Add(arena.id, arena);
    subMilestoneMap_ = {};
    for (const SubMilestonesModel& milestone : subMilestones) subMilestoneMap_.Add(milestone.id, milestone);
}

std::string DescribeWithMaps(const ServerEconomyModel& economy) {
    Json json = economy;
    // The field list leaves the maps out, so they are added by hand.
    json["bigMilestoneMap"] = economy.bigMilestoneMap();
    json["subMilestoneMap"] = economy.subMilestoneMap();
    return DumpJson(json);
}

void RequirePlayable(const ServerEconomyModel& economy) {
    if (economy.bigMilestones.empty()) throw BrokenConfiguration("There is no arena");
    // Three boosters in two arenas need six price lists, none of them empty: the last price
    // repeats, and an empty list has none to repeat.
    for (const auto* prices :
         {&economy.hintCostConfig, &economy.retryCostConfig, &economy.extraTimeCostConfig}) {
        for (const BigMilestonesModel& arena : economy.bigMilestones) {
            const PriceList* list = prices->Find(arena.id);
            if (!list || list->empty()) throw BrokenConfiguration("A booster has no price in " + arena.id);
        }
    }
}

void RequireSameLadder(const ServerEconomyModel& economy, const ServerMilestoneModel& ladder) {
    // Compares ids by position and also the number of arenas, so "a", "b" against "b", "a" fails
    // just as a missing arena does.
    if (!std::ranges::equal(economy.bigMilestones, ladder.milestones, {}, &BigMilestonesModel::id,
                            &MilestonesModel::id)) {
        throw BrokenConfiguration("The arenas are not those of the economy file");
    }
    // Used only for Add's refusal of a repeated key; the values mean nothing. Arenas and
    // milestones share it, so an id may occur once in the whole ladder. If arenas "a" and "b" both
    // list "m1", the second Add of "m1" throws.
    KeyedMap<bool> seen;
    for (const MilestonesModel& arena : ladder.milestones) {
        seen.Add(arena.id, true);
        for (const std::string& id : arena.sm) {
            seen.Add(id, true);
            // Checked in one direction: a milestone of the economy file that no arena lists is
            // accepted.
            if (economy.subMilestoneMap().Find(id)) continue;
            throw BrokenConfiguration("Sub milestone data not found !, Please verify data is correct");
        }
    }
}

}  // namespace torvik::Economy::Server
