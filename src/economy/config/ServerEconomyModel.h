// The economy file: the arenas and their milestones, and every fee, price and reward. The milestone file
// beside it gives each arena its name and says which milestones belong to it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/ServerFileInfoModel.h"
#include "economy/config/KeyedMap.h"
#include "economy/wallet/BaseCombinedEconomyModel.h"

namespace torvik::Economy::Server {

// A value for each arena, by the arena's id.
template <class T>
using PerArena = KeyedMap<T>;

struct ArenaRewardsModel {
    BaseCombinedEconomyModel win;
    BaseCombinedEconomyModel lose;
    BaseCombinedEconomyModel draw;
};

struct ResultsAdModel {
    std::string win;
    std::string draw;
    std::string lose;
};

// An arena. Its ad members are keys of `rewardAds`.
struct BigMilestonesModel {
    std::string id;
    BaseEconomyModel unlockNeeds;
    BaseCombinedEconomyModel unlockRewards;
    ArenaRewardsModel arenaRewards;
    BaseEconomyModel entryFee;
    std::string oocEntreeAd;
    std::string oocHintAd;
    std::string oocRetryAd;
    std::string lobbyCoinsAd;
    std::string iapAd;
    ResultsAdModel resultAd;
    // Until then no number of trophies reaches it. Empty for no such lock.
    std::string unlockDate;
};

struct SubMilestonesModel {
    std::string id;
    BaseEconomyModel unlockNeeds;
    BaseCombinedEconomyModel unlockRewards;
    std::string displayName;
};

struct RewardAdModel {
    std::string placementId;
    int cooldown = 0;  // seconds
    int countPerDay = 0;
    BaseCombinedEconomyModel reward;
};

// A store card paid for by watching an ad.
struct AdConfig {
    std::string rewardID;
    int cpd = 0;
    int cooldown = 0;  // minutes
};

struct OfferEconomyModel {
    BaseCombinedEconomyModel rewards;
    float offerPercentage = 0;

    bool HasValue() const { return rewards.HasValue(); }
};

struct PurchaseDataModel {
    std::string purchaseDataid;
    std::string rewardId;
    int method = 0;
};

enum class TransactionType { FREE, WATCH_AD, WALLET };

struct TransactionModel {
    std::string id;
    TransactionType type = TransactionType::FREE;
    BaseEconomyModel cost;
};

struct DailyRewardsModel {
    std::string dummy;
    PerArena<KeyedMap<BaseCombinedEconomyModel>> rewards;
    // The ways to buy another box, in order of preference.
    std::vector<TransactionModel> retryPurchaseMethods;
};

// The price of the first, second, ... use in one match. The last entry repeats.
using PriceList = std::vector<BaseCombinedEconomyModel>;

struct ServerEconomyModel {
    BaseCombinedEconomyModel seed;
    ServerFileInfoModel info;
    std::vector<BigMilestonesModel> bigMilestones;
    std::vector<SubMilestonesModel> subMilestones;
    KeyedMap<RewardAdModel> rewardAds;
    KeyedMap<AdConfig> AdsConfig;
    KeyedMap<PerArena<BaseCombinedEconomyModel>> AdRewards;
    KeyedMap<OfferEconomyModel> iapOffers;
    KeyedMap<KeyedMap<std::string>> iapConfigs;
    KeyedMap<BaseCombinedEconomyModel> iapRewards;
    KeyedMap<PerArena<BaseCombinedEconomyModel>> walletPurchaseRewards;
    KeyedMap<PerArena<BaseCombinedEconomyModel>> walletPurchasePrices;
    KeyedMap<PurchaseDataModel> purchaseDataModels;
    std::optional<DailyRewardsModel> dailyRewardsModel;
    BaseCombinedEconomyModel oob_threshold;
    PerArena<PriceList> hintCostConfig;
    PerArena<PriceList> retryCostConfig;
    PerArena<PriceList> extraTimeCostConfig;
    int milestone_cap = 0;
    std::string marketing_win_ms_key;

    // Builds the two maps. Throws BrokenConfiguration for an id that is used twice.
    void PostInit();
    const KeyedMap<BigMilestonesModel>& bigMilestoneMap() const { return bigMilestoneMap_; }
    const KeyedMap<SubMilestonesModel>& subMilestoneMap() const { return subMilestoneMap_; }

private:
    KeyedMap<BigMilestonesModel> bigMilestoneMap_;
    KeyedMap<SubMilestonesModel> subMilestoneMap_;
};

struct MilestonesModel {
    std::string id;
    // The arena's name.
    std::string city;
    std::string picUrl;
    std::string baseColor;
    // Its sub-milestones, in ladder order.
    std::vector<std::string> sm;
};

struct ServerMilestoneModel {
    ServerFileInfoModel info;
    std::vector<MilestonesModel> milestones;
};

// Both throw BrokenConfiguration. The first for an economy in which no battle could be played, the second for
// two files that do not describe the same ladder.
void RequirePlayable(const ServerEconomyModel& economy);
void RequireSameLadder(const ServerEconomyModel& economy, const ServerMilestoneModel& ladder);

// For the log: the file as JSON, with the two maps that no file can set.
std::string DescribeWithMaps(const ServerEconomyModel& economy);

TORVIK_JSON_RECORD(ServerEconomyModel);
TORVIK_JSON_RECORD(ServerMilestoneModel);

}  // namespace torvik::Economy::Server
