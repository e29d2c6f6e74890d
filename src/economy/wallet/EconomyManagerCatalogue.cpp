// What ads, store products, packs and coin cards give and cost in the current arena.
#include <fmt/format.h>

#include "core/GameRuntimeData.h"
#include "core/util/GeneralExtensions.h"
#include "economy/EconomyManager.h"
#include "economy/config/CurrentConfig.h"
#include "economy/config/IAPConfigManager.h"
#include "economy/wallet/EconomyRules.h"
#include "support/Log.h"

namespace torvik::Economy {
namespace {

const IAPConfigModel& GetIAPConfigModel() {
    return DI::di().iapConfigManager->configModel();
}

// Returns a copy of what was found, or a default T for null, so that an unknown id reads as an
// empty reward instead of a failure.
template <class T>
T OrNothing(const T* found) {
    return found ? *found : T{};
}

// An unknown purchase is logged and gives -1 coins, which callers can tell from a real amount of
// 0. A known one must have an entry for the current arena.
BaseCombinedEconomyModel WalletPurchase(const KeyedMap<Server::PerArena<BaseCombinedEconomyModel>>& table,
                                        std::string_view purchaseID) {
    if (const auto* perArena = table.Find(purchaseID)) return perArena->At(GameRuntimeData::currBigMSkey());
    Log::Error(fmt::format("No wallet purchase data found for {}", purchaseID));
    return {.economy = {.coins = -1}};
}

}  // namespace

// The key depends on the current arena, so the same placement can lead to another reward after the
// player moves on.
std::string EconomyManager::GetRewardKey(std::string_view placement) const {
    return Rules::RewardKey(CurrentArena(), placement);
}

BaseCombinedEconomyModel EconomyManager::GetReward(std::string_view placementScene) const {
    const std::string key = GetRewardKey(placementScene);
    // A placement without a key has no reward in this arena, and the lookup below must not be
    // tried for it.
    if (!GeneralExtensions::ContainsData(key)) return {};
    return EconomyFile().rewardAds.At(key).reward;
}

// Needs a placement that has a key in the current arena; unlike GetReward, this has no empty
// answer.
std::string EconomyManager::GetPlacementID(std::string_view placementScene) const {
    return EconomyFile().rewardAds.At(GetRewardKey(placementScene)).placementId;
}

const AdConfig& EconomyManager::GetAdConfig(std::string_view adID) const {
    return EconomyFile().AdsConfig.At(adID);
}

// Goes from the ad to its reward id, and from there to the current arena's amounts, so ads that
// share a reward id pay the same.
BaseCombinedEconomyModel EconomyManager::GetAdReward(std::string_view adID) const {
    return EconomyFile().AdRewards.At(GetAdConfig(adID).rewardID).At(GameRuntimeData::currBigMSkey());
}

// Turns the game's own id for an offer into the product id under which its rewards are listed.
std::string EconomyManager::GetIAPProductID(std::string_view iapId) const {
    Log::Info(fmt::format("GetIAPProductID {}", iapId));
    return EconomyFile().iapConfigs.At(iapId).At("default");
}

BaseCombinedEconomyModel EconomyManager::GetIAPRewardData(std::string_view prodId) const {
    return OrNothing(EconomyFile().iapRewards.Find(prodId));
}

// Looked up by the iap id, while GetIAPRewardData takes the product id. Mixing them up raises no
// error, only an empty result.
OfferEconomyModel EconomyManager::GetIAPOfferRewardData(std::string_view iapID) const {
    return OrNothing(EconomyFile().iapOffers.Find(iapID));
}

std::pair<std::string, IAPRewardConfig> EconomyManager::GetIAPModel(std::string_view iapId) const {
    std::string productId = GetIAPProductID(iapId);
    IAPRewardConfig config;
    config.AddRewards(GetIAPRewardData(productId));
    // The offer is added only when it holds something, so that a product without one keeps a
    // config with plain rewards alone.
    if (const auto offer = GetIAPOfferRewardData(iapId); offer.HasValue()) config.AddOfferRewards(offer);
    return {std::move(productId), config};
}

// Lists the products that have a reward entry, which are the ones GetIAPRewardData can answer for.
std::vector<std::string> EconomyManager::GetIAPProductIDs() const {
    std::vector<std::string> ids;
    for (const auto& product : EconomyFile().iapRewards) ids.push_back(product.first);
    return ids;
}

BaseCombinedEconomyModel EconomyManager::GetCommonReward(std::string_view packId) const {
    return GetIAPConfigModel().commonRewardValues.At(packId);
}

// The config names the pack for each case, so both keys must exist among its starter packs.
const StarterPackModel& EconomyManager::GetStarterPack(bool hasOffer) const {
    const IAPConfig::PackAppearConfig& keys = GetIAPConfigModel().packAppearConfig;
    return GetIAPConfigModel().starterPack.At(hasOffer ? keys.offerStarterPackKey : keys.starterPackKey);
}

// Three lookups in a row: the reward id gives a table per arena, the current arena gives a pack
// id, and that id gives the amounts. Arenas that name the same pack therefore share its amounts.
BaseCombinedEconomyModel EconomyManager::GetDailyLimitedPackReward(std::string_view rewardID) const {
    return GetCommonReward(
        GetIAPConfigModel().dailyLimitedRewardMap.At(rewardID).At(GameRuntimeData::currBigMSkey()));
}

// The price side of a wallet purchase; GetWalletPurchaseReward reads what it gives from a separate
// table, so an id has to be in both.
BaseCombinedEconomyModel EconomyManager::GetWalletPurchaseDetails(std::string_view purchaseID) const {
    return WalletPurchase(EconomyFile().walletPurchasePrices, purchaseID);
}

BaseCombinedEconomyModel EconomyManager::GetWalletPurchaseReward(std::string_view purchaseID) const {
    return WalletPurchase(EconomyFile().walletPurchaseRewards, purchaseID);
}

}  // namespace torvik::Economy
