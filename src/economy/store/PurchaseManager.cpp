/*
 * Sells booster bundles for coins, from the card's tap to the reward view. A PurchaseModule reads
 * price and reward from the economy data and shows them, and reads them again when
 * ON_BIG_MS_CHANGE is raised. A tap goes to PurchaseManager, which checks the data and the
 * balance, takes the price, grants the bundle and only then shows it. With too few coins it opens
 * the popup for missing coins instead, and nothing is taken.
 */
#include "economy/store/PurchaseManager.h"

#include <fmt/format.h>

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/analytics/EventData.h"
#include "core/popups/PopupType.h"
#include "core/sound/Sounds.h"
#include "economy/EconomyManager.h"
#include "economy/InventoryManager.h"
#include "economy/rewards/RewardPopupModels.h"
#include "support/Log.h"

namespace torvik::Economy::Purchasing {
namespace {

EconomyManager& Wallet() {
    return *DI::di().economyManager;
}

void GrantBundle(const std::string& purchaseID, const BaseCombinedEconomyModel& reward) {
    const auto& [hint, retry, extraTime] = reward.inventory;
    Log::Info(fmt::format("Reward of {} is coins: {} hint: {} retry: {}", purchaseID, reward.economy.coins,
                          hint, retry));
    Wallet().AddCoins(reward.economy.coins, false, false);
    InventoryManager& stock = *DI::di().inventoryManager;
    stock.AddHintCount(hint, true, true);
    stock.AddRetryCount(retry, true, true);
    stock.AddExtraTimeCount(extraTime, true, true);
    AnalyticsEventBuilders::BuildCurrencySourced("booster_bundle", purchaseID, "ingame", reward.economy.coins,
                                                 0, hint, retry)
        .Send();
}

}  // namespace

PurchaseManager& PurchaseManager::instance() {
    // Filled in by OnCreated, so the manager must have been created before the first tap on a
    // card.
    return *ProcessState<Ref<PurchaseManager>>();
}

void PurchaseManager::OnCreated() {
    ProcessState<Ref<PurchaseManager>>() = this;
    if (!rewardProcessView_) Log::Error("RewardProcessView is null");
}

BaseCombinedEconomyModel PurchaseManager::GetPurchaseCost(const std::string& purchaseID) {
    return Wallet().GetWalletPurchaseDetails(purchaseID);
}

BaseCombinedEconomyModel PurchaseManager::GetRewardData(const std::string& purchaseID) {
    return Wallet().GetWalletPurchaseReward(purchaseID);
}

bool PurchaseManager::IsOnSale(const std::string& purchaseID) {
    // A negative amount stands for missing data. Zero is valid on both sides: a bundle may be
    // free, or hold boosters and no coins.
    if (GetPurchaseCost(purchaseID).economy.coins >= 0 && GetRewardData(purchaseID).economy.coins >= 0)
        return true;
    Logger::PrintError("PurchaseManager :: " + purchaseID + " is not on sale");
    return false;
}

void PurchaseManager::Purchase(const std::string& purchaseID, PurchaseMethod purchaseMethod,
                               Action onClaimed) {
    // Checked before any coins move, so PurchaseWithWallet can count on both a price and a reward.
    if (purchaseMethod == PurchaseMethod::WALLET && IsOnSale(purchaseID))
        PurchaseWithWallet(purchaseID, std::move(onClaimed));
}

void PurchaseManager::PurchaseWithWallet(const std::string& purchaseID, Action onClaimed) {
    const BaseCombinedEconomyModel cost = GetPurchaseCost(purchaseID);
    const int price = cost.economy.coins;
    Log::Info(fmt::format("Cost of {} is {}", purchaseID, price));
    if (!Wallet().CheckHasSufficientCoinBalance(price)) {
        // The cost becomes the popup's requirement, so it can close once the player has enough.
        // The purchase ends here: onClaimed is not called, and the player has to tap the card
        // again.
        return EventsModel::ShowPopup.Raise(PopupType::OO_COINS, PopupModels::OOResourceModel{cost});
    }
    Log::Info("Has enough coins to purchase" + purchaseID);
    Wallet().AddCoins(-price, true, true);
    AnalyticsEventBuilders::BuildCurrencySunkForEconomy("booster_bundle", purchaseID, "ingame", price).Send();

    const BaseCombinedEconomyModel reward = GetRewardData(purchaseID);
    GrantBundle(purchaseID, reward);
    Log::Info("Purchased " + purchaseID);
    // The bundle is already granted, so this view only presents it.
    rewardProcessView_->ShowRewardView(reward, std::move(onClaimed));
}

void PurchaseModule::OnStarted() {
    DI::di().WhenPrerequisitesReady({this, &PurchaseModule::Initialize});
    EventsModel::ON_BIG_MS_CHANGE.Subscribe(this, &PurchaseModule::UpdateFieldsOnMilestoneUpdate);
}

void PurchaseModule::UpdateFieldsOnMilestoneUpdate() {
    // If the event comes too early, the callback from WhenPrerequisitesReady does the work later.
    if (DI::di().IsPrerequisitesReady()) Initialize();
}

void PurchaseModule::Initialize() {
    // Cleared first, so a bundle that is no longer on sale leaves no price behind and OnFrame
    // keeps its button disabled.
    price_.reset();
    if (!PurchaseManager::IsOnSale(view_.purchaseID)) return;
    price_ = PurchaseManager::GetPurchaseCost(view_.purchaseID).economy.coins;
    SetRewardData(PurchaseManager::GetRewardData(view_.purchaseID));
    SetPrice(std::to_string(*price_));
    view_.skuView->AddListener({this, &PurchaseModule::OnSkuClick});
}

void PurchaseModule::OnFrame() {
    // With 500 coins, a price of 300 and a fee of 250, only 200 would be left and the button is
    // off; with a fee of 200 it is on. Without sparesEntryFee the balance is not looked at, so a
    // player who is short can still tap and gets the popup for missing coins.
    view_.skuView->buyButton().SetInteractable(
        price_ && (!view_.sparesEntryFee || Wallet().coins() - *price_ >= Wallet().GetBattleFee()));
}

void PurchaseModule::OnSkuClick() {
    // The SKUView may also pass on taps from a button on the card itself, which OnFrame does not
    // disable, so the buy button's state is checked here.
    if (!view_.skuView->buyButton().UIButton().IsInteractable()) return;
    OndrixUtils::PlayDefaultButtonClickSound();
    PurchaseManager::instance().Purchase(view_.purchaseID, view_.purchaseMethod,
                                         {this, [this] { OnPurchaseFinish(); }});
}

}  // namespace torvik::Economy::Purchasing
