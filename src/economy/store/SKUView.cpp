/*
 * Puts rewards, prices and offers on a card and connects its buttons. The optional parts, the coin
 * panel for an offer and a button on the card's own node, are checked before use.
 */
#include "economy/store/SKUView.h"

#include "economy/config/ServerEconomyModel.h"

namespace torvik::Economy::Purchasing {

void SKUView::SetRewardData(const BaseCombinedEconomyModel& reward) const {
    view_.panels.Show(reward);
}

void SKUView::SetOfferRewardData(const OfferEconomyModel& offer) const {
    // Without an offer the plain reward stays as SetRewardData left it. With one, the offer's
    // coins appear in their own panel and the original amount is struck through.
    if (!offer.HasValue() || !view_.coinsRewardOfferPanelView) return;
    view_.coinsRewardOfferPanelView->Show();
    view_.coinsRewardOfferPanelView->SetRewardData(offer.rewards.economy.coins);
    view_.panels.coinsView->StrikeViewForOffer();
}

void SKUView::AddListener(const Action& onSkuClick) const {
    // Cards call this again when their data changes. Old listeners go first, on both buttons, or
    // one tap would start several purchases.
    buyButton().RemoveAllListeners();
    buyButton().AddListener(onSkuClick);
    buyButton().SetInteractable(true);
    if (const Ref<Button> selfButton = GetNode().Get<Button>()) {
        selfButton->onClick.Clear();
        selfButton->onClick.Subscribe(onSkuClick);
    }
}

void PriceOfferButton::SetOriginalPrice(const std::string& price) const {
    // An empty string means that there is no earlier price to compare with, and hides the text.
    originalPriceText_->GetNode().SetActive(!price.empty());
    originalPriceText_->SetText(price);
    originalPriceText_->StrikeThrough();
}

void OfferPriceSKU::SetOfferPrice(const std::string& offerPrice, const std::string& originalPrice) const {
    offer_.offerButton->SetOfferPrice(offerPrice);
    offer_.offerButton->SetOriginalPrice(originalPrice);
    offer_.offerButton->GetNode().SetActive(true);
    // The offer button takes the place of the plain one, so that the card does not show two prices
    // to tap.
    buyButton().GetNode().SetActive(false);
}

void OfferPriceSKU::SetOfferLabelText(const std::string& text) const {
    offer_.offerLabel->SetActive(true);
    offer_.offerText->SetText(text);
}

}  // namespace torvik::Economy::Purchasing
