/*
 * Connects a store card on screen with the IAPManager. The card registers itself when it starts,
 * and the manager answers with Configure and then AddListener, at once or when the store is ready.
 * A tap passes the card's item id to the manager together with OnPurchaseFinish, which is called
 * back with the outcome.
 */
#include "economy/store/IAPModule.h"

#include <fmt/format.h>

#include "core/Logger.h"
#include "core/sound/Sounds.h"
#include "economy/store/IAPManager.h"
#include "support/Log.h"

namespace torvik::Economy::Purchasing {

void IAPModule::OnStarted() {
    IAPManager::GetInstance()->RegisterIAPModule(*this);
}

void IAPModule::Configure(const IAPProductModel& model) {
    UpdateRewards(model);
    view_.skuView->SetRewardData(model.rewards.GetOriginalRewards());
    view_.skuView->SetOfferRewardData(model.rewards.GetOfferRewards());
    view_.skuView->SetPrice(model.localizedPriceString + " ");
    // Connected only here, so a card that has not been configured does not react to a tap.
    view_.skuView->AddListener({this, &IAPModule::StartPurchase});
}

void IAPModule::UpdateRewards(const IAPProductModel& model) {
    const auto write = [](const Ref<GameText>& text, const auto& value) {
        if (text) text->SetText(value);
    };
    prodId_ = model.productID;
    // With a price text of "$4.99" and the currency code "USD" this reads "$4.99 USD", while the
    // button set in Configure shows the price text alone.
    write(view_.priceText, model.localizedPriceString + " " + model.currencySymbol);
    write(view_.title, model.title);
    write(view_.description, model.description);
    write(view_.rewardText, model.rewards.GetOriginalRewards().economy.coins);
    if (model.rewards.HasOffer())
        write(view_.offerRewardText, model.rewards.GetOfferRewards().rewards.economy.coins);
}

void IAPModule::AddListener(PurchaseRequest listener) {
    OnPurchaseRequest_ = std::move(listener);
    Log::Info("IAPModule :: AddListener :: " + view_.iapId);
}

void IAPModule::StartPurchase() {
    OndrixUtils::PlayDefaultButtonClickSound();
    OnPurchaseRequest_(view_.iapId, {this, &IAPModule::OnPurchaseFinish});
}

void IAPModule::OnPurchaseFinish(bool success) const {
    Log::Info(fmt::format("IAPModule :: OnPurchaseFinish :: {}", Logger::NameOf(success)));
    // Either outcome goes on to the base class, without the flag.
    PurchaseModuleBase::OnPurchaseFinish();
}

}  // namespace torvik::Economy::Purchasing
