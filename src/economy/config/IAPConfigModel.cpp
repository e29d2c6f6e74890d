/*
 * Names the members that pass between the offer structs and JSON; a new member has to be listed
 * here too if the file is to set it.
 */
#include "economy/config/IAPConfigModel.h"

#include "support/Json.h"

namespace torvik::Economy::IAPConfig {

// `expireTime` is left out, as it is no part of the file.
TORVIK_JSON_FIELDS(DailyLimitedPackModel, packId, appearDate, rewardID, priceOfferPercentage, titleName,
                   prod_id, uiType);
TORVIK_JSON_FIELDS(PackAppearConfig, dailyLimitedMinBattleCount, starterPackLifeTime, starterPackKey,
                   offerStarterPackKey);
TORVIK_JSON_FIELDS(StarterPackModel, prod_id, rewardID, priceOfferPercentage, expiryTime);
TORVIK_JSON_FIELDS(IAPConfigModel, dailyLimitedPacks, dailyLimitedRewardMap, commonRewardValues,
                   packAppearConfig, starterPack);

}  // namespace torvik::Economy::IAPConfig
