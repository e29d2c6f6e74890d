/*
 * Carries an offer pack from its configuration to the granted reward. ConfigurePack stores the
 * model and registers with the IAPManager; Configure then takes the product and fills the panel
 * through Present. Present must come before the discount, the countdown and any opening or
 * closing, as they use the panel it stores. A click asks for payment, and the result comes back to
 * OnPurchaseResult.
 */
#include "economy/offers/IAPPacks.h"

#include <fmt/format.h>

#include "core/Logger.h"
#include "core/sound/Sounds.h"
#include "economy/EconomyManager.h"
#include "economy/offers/OfferRules.h"
#include "economy/store/IAPManager.h"
#include "support/Log.h"

namespace torvik::Economy::Purchasing {

bool IAPPack::Register() {
    return IAPManager::GetInstance()->RegisterIAPModule(*this);
}

void IAPPack::Present(PackView& panel, const BaseCombinedEconomyModel& reward, const std::string& price) {
    panel_ = panel;
    // Kept so that a later purchase grants the same reward that the panel shows.
    reward_ = reward;
    panel.SetPack(reward, price);
    panel.AddClickListener({this, &IAPPack::OnSkuClick});
    panel.AddCloseListener({this, &IAPPack::OnCloseButtonClicked});
    panel.ActivatePackButton();
}

void IAPPack::ShowDiscount(const std::string& price, float discount, const std::string& label) const {
    const std::string originalPrice = OfferRules::OriginalPrice(price, discount);
    // A missing original price is only logged; the panel is still filled.
    if (discount > 0 && originalPrice.empty())
        Logger::PrintError(fmt::format("{} :: No original price for \"{}\"", iapId(), price));
    panel_->SetOfferPrice(price, originalPrice);
    panel_->SetDiscount(label);
}

void IAPPack::CloseAt(UtcTime time) {
    panel_->SetTimeRemaining(time);
    panel_->ListenTimerFinish({this, &IAPPack::OnTimerFinished});
}

void IAPPack::OnTimerFinished() const {
    onTimerFinished_();
    Close();
}

void IAPPack::OnSkuClick() {
    OndrixUtils::PlayDefaultButtonClickSound();
    purchaseRequestListener_(prodId(), {this, &IAPPack::OnPurchaseResult});
}

void IAPPack::OnPurchaseResult(bool success) {
    if (success) {
        // Granted before the reward view opens, so the reward does not depend on the player
        // finishing the claim. The panel stays until that view calls Close. After a failed payment
        // this method leaves both panel and button as they are.
        DI::di().economyManager->AddReward(reward_);
        item_.rewardProcessView->ShowRewardView(reward_, {this, &IAPPack::Close});
        DeactivateButton();
    }
    onPurchased_(success);
}

void IAPPack::OnCloseButtonClicked() const {
    OndrixUtils::PlayPopupCloseSound();
    Close();
}

void IAPPack::Close() const {
    panel_->Deactivate();
    onCloseListener_();
}

// Unlike Close, this does not tell the close listener, so the caller must do its own tidying.
void IAPPack::Expire() const {
    panel_->Deactivate();
    DeactivateButton();
}

bool IAPStarterPack::ConfigurePack(StarterPackModel model, UtcTime expiryTime) {
    // Stored before registering, because prodId() and Configure read it.
    starterPackModel_ = std::move(model);
    expiryTime_ = expiryTime;
    return Register();
}

void IAPStarterPack::Configure(const IAPProductModel& model) {
    Present(*view_, DI::di().economyManager->GetCommonReward(starterPackModel_.rewardID),
            model.localizedPriceString);
    if (!starterPackModel_.hasPriceOffer()) return;
    const float discount = starterPackModel_.priceOfferPercentage;
    ShowDiscount(model.localizedPriceString, discount, OfferRules::RoundedDiscount(discount));
    CloseAt(expiryTime_);
}

bool IAPLimitedPack::ConfigurePack(IAPConfig::DailyLimitedPackModel pack) {
    Log::Info(fmt::format(
        "ConfigureLimitedPack pack: prodID:{} rewardID:{} uiType:{} hasPriceOffer:{} priceOfferPercentage:{}",
        pack.prod_id, pack.rewardID, pack.uiType, Logger::NameOf(pack.hasPriceOffer()),
        pack.priceOfferPercentage));
    packData_ = std::move(pack);
    return Register();
}

LimitedPackView& IAPLimitedPack::GetPackView(int uiType) const {
    // With three layouts, 0 to 2 pass; 3 or -1 throws before Present has touched a panel.
    if (uiType < 0 || uiType >= kLayouts)
        throw BrokenConfiguration(fmt::format("There is no layout {}", uiType));
    return makeLayout_(uiType);
}

void IAPLimitedPack::Configure(const IAPProductModel& model) {
    const BaseCombinedEconomyModel reward =
        DI::di().economyManager->GetDailyLimitedPackReward(packData_.rewardID);
    const float discount = packData_.priceOfferPercentage;
    Present(GetPackView(packData_.uiType), reward, model.localizedPriceString);
    ShowDiscount(model.localizedPriceString, discount, OfferRules::ExactDiscount(discount));
    CloseAt(packData_.expireTime);
}

}  // namespace torvik::Economy::Purchasing
