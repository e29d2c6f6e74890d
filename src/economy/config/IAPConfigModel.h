// The offer file: the lobby's starter pack and the daily limited packs.
#pragma once

#include <string>

#include "economy/config/ServerEconomyModel.h"
#include "support/Clock.h"

namespace torvik::Economy::IAPConfig {

struct DailyLimitedPackModel {
    std::string packId;
    // It is offered for 24 hours from this moment.
    std::string appearDate;
    std::string rewardID;
    float priceOfferPercentage = 0;
    std::string titleName;
    std::string prod_id;
    // Which of the three layouts shows it.
    int uiType = 0;
    // Worked out when the pack is offered, never read from the file.
    UtcTime expireTime;

    bool hasPriceOffer() const { return priceOfferPercentage > 0; }
};

struct PackAppearConfig {
    int dailyLimitedMinBattleCount = 0;
    float starterPackLifeTime = 0;  // hours
    std::string starterPackKey;
    std::string offerStarterPackKey;
};

struct StarterPackModel {
    std::string prod_id;
    std::string rewardID;
    float priceOfferPercentage = 0;
    // ISO 8601; empty means the earliest date.
    std::string expiryTime;

    bool hasPriceOffer() const { return priceOfferPercentage > 0; }
};

struct LimitedPackModel {
    std::string prod_id;
    std::string rewardID;
    float priceOfferPercentage = 0;
    TimeSpan offerTimeRemaining{};

    bool hasPriceOffer() const { return priceOfferPercentage > 0; }
};

struct IAPConfigModel {
    KeyedMap<DailyLimitedPackModel> dailyLimitedPacks;
    // From a pack's reward id to a key of `commonRewardValues`.
    KeyedMap<Server::PerArena<std::string>> dailyLimitedRewardMap;
    KeyedMap<BaseCombinedEconomyModel> commonRewardValues;
    PackAppearConfig packAppearConfig;
    KeyedMap<StarterPackModel> starterPack;
};
TORVIK_JSON_RECORD(IAPConfigModel);

// What a store product gives, normally and while it is on offer.
class IAPRewardConfig {
public:
    bool HasOffer() const { return offerRewards_.HasValue(); }
    float GetOfferPercentage() const { return offerRewards_.offerPercentage; }
    const OfferEconomyModel& GetOfferRewards() const { return offerRewards_; }
    const BaseCombinedEconomyModel& GetOriginalRewards() const { return rewards_; }
    void AddRewards(const BaseCombinedEconomyModel& rewards) { rewards_ = rewards; }
    void AddOfferRewards(const OfferEconomyModel& offer) { offerRewards_ = offer; }

private:
    BaseCombinedEconomyModel rewards_;
    OfferEconomyModel offerRewards_;
};

}  // namespace torvik::Economy::IAPConfig
