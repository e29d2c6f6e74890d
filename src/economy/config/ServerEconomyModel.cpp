#include "economy/config/ServerEconomyModel.h"

#include "support/Json.h"

namespace torvik::Economy::Server {

TORVIK_JSON_FIELDS(ServerFileInfoModel, version, date);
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

void ServerEconomyModel::PostInit() {
    bigMilestoneMap_ = {};
    for (const BigMilestonesModel& arena : bigMilestones) bigMilestoneMap_.Add(arena.id, arena);
    subMilestoneMap_ = {};
    for (const SubMilestonesModel& milestone : subMilestones) subMilestoneMap_.Add(milestone.id, milestone);
}

}  // namespace torvik::Economy::Server
