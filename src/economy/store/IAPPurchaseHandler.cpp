/*
 * Turns a payment into coins and boosters and announces them. For a card that waits for its
 * payment the reward is added at once, and the popup's claim button then refreshes the view and
 * calls the listener. For a payment without a requester the product id has to be traced back to a
 * card or a pack first, and the popup waits until the lobby is idle. Both ways take a card's
 * reward from RewardOfCard, so a running offer counts in either.
 */
#include "economy/store/IAPPurchaseHandler.h"

#include "core/EventsModel.h"
#include "core/analytics/EventData.h"
#include "core/popups/PopupType.h"
#include "economy/EconomyManager.h"
#include "economy/config/CurrentConfig.h"
#include "economy/config/IfConfigured.h"
#include "economy/offers/IAPStrategyProgress.h"
#include "economy/rewards/PopupTurns.h"
#include "economy/store/IIAPModule.h"
#include "platform/services/PurchaseService.h"

namespace torvik::Economy::Purchasing {
namespace {

EconomyManager& Wallet() {
    return *DI::di().economyManager;
}

// An offer replaces the product's own reward.
BaseCombinedEconomyModel RewardOfCard(const std::string& iapId, const std::string& productId) {
    const OfferEconomyModel offer = Wallet().GetIAPOfferRewardData(iapId);
    return offer.HasValue() ? offer.rewards : EconomyFile().iapRewards.At(productId);
}

// Empty if no card sells it.
std::string CardThatSells(const std::string& productId) {
    for (const auto& [iapId, products] : EconomyFile().iapConfigs) {
        // Only the "default" product of an item is compared; an item without one is passed over.
        // If two items sell the same product, the first in the file's order is taken.
        const std::string* sold = products.Find("default");
        if (sold && *sold == productId) return iapId;
    }
    return {};
}

void ReportGrant(const std::string& iapId, const BaseCombinedEconomyModel& reward) {
    AnalyticsEventBuilders::BuildCurrencySourced("bundle_pack", iapId, "iap", reward.economy.coins, 0,
                                                 reward.inventory.hint, reward.inventory.retry)
        .Send();
}

PopupModels::RewardPopup PopupFor(const BaseCombinedEconomyModel& reward, Action onClaim) {
    return {reward, "AWESOME!", "You have successfully purchased this item", std::move(onClaim)};
}

// The reward is a copy, since the wait may last long after OnPurchaseRecovered has returned. It is
// in the wallet already, so the popup has no claim action.
Task<> AnnounceInLobby(BaseCombinedEconomyModel reward) {
    co_await UntilLobbyIsIdle();
    co_await ShowRewardInTurn(PopupFor(reward, {}));
}

}  // namespace

void IAPPurchaseHandler::OnPurchaseSuccessful(const IIAPModule& item) {
    const BaseCombinedEconomyModel reward = RewardOfCard(item.iapId(), item.prodId());
    // Added before the popup is raised, so the reward does not depend on the player claiming it.
    Wallet().AddReward(reward);
    EventsModel::SHOW_OVERLAP_POPUP.Raise(
        PopupType::RewardFeedback, PopupFor(reward, {this, &IAPPurchaseHandler::OnUserAcceptedReward}));
    ReportGrant(item.iapId(), reward);
}

void IAPPurchaseHandler::OnUserAcceptedReward() {
    Wallet().UpdateEconomyInView();
    // The listener is emptied before it is called, so it runs for one claim only, and a new one
    // set from within the call is kept.
    std::exchange(onUserClaimedReward_, {})();
}

bool IAPPurchaseHandler::OnPurchaseRecovered(const StorePurchase& purchase) {
    return IfConfigured("IAPPurchaseHandler :: " + purchase.productId, [&] {
        const std::string iapId = CardThatSells(purchase.productId);
        // A pack is tried only if no card sells the product. Whatever can fail for an unknown
        // product comes before AddReward, so a false result leaves the wallet untouched.
        const auto packReward =
            iapId.empty() ? RedeemPack(purchase.productId, purchase.paidAt) : std::nullopt;
        const BaseCombinedEconomyModel reward =
            packReward ? *packReward : RewardOfCard(iapId, purchase.productId);
        // It can be spent at once, since the popup may have to wait.
        Wallet().AddReward(reward);
        Wallet().UpdateCoinsInView();
        // The event is filed under a card's item id, which a pack does not have.
        if (!packReward) ReportGrant(iapId, reward);
        Run(AnnounceInLobby(reward));
    });
}

}  // namespace torvik::Economy::Purchasing
