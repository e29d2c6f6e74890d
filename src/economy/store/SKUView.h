// The face of a store card or an offer pack: what it gives, and the button with its price.
#pragma once

#include <string>

#include "economy/EconomyFwd.h"
#include "economy/rewards/RewardPanelView.h"
#include "ui/widgets/GameButton.h"

namespace torvik::Economy::Purchasing {

class SKUView : public Component {
public:
    // All but the button are optional.
    struct View {
        RewardPanels panels;
        Ref<RewardPanelView> coinsRewardOfferPanelView;
        Ref<GameButton> buyButton;
    };
    explicit SKUView(View view) : view_(std::move(view)) {}

    // An amount of 0 hides its panel.
    void SetRewardData(const BaseCombinedEconomyModel& reward) const;
    // Strikes out the usual coins, and shows the offer's.
    void SetOfferRewardData(const OfferEconomyModel& offer) const;
    void SetPrice(const std::string& price) const { buyButton().SetText(price); }
    // What a tap on the button or on the card does from now on. The button wakes with it.
    void AddListener(const Action& onSkuClick) const;

    GameButton& buyButton() const { return *view_.buyButton; }

private:
    View view_;
};

// A buy button with the former price struck out beside the present one.
class PriceOfferButton final : public Component {
public:
    PriceOfferButton(Ref<GameText> offerPriceText, Ref<GameText> originalPriceText)
        : offerPriceText_(std::move(offerPriceText)), originalPriceText_(std::move(originalPriceText)) {}

    void SetOfferPrice(const std::string& price) const { offerPriceText_->SetText(price); }
    void SetOriginalPrice(const std::string& price) const;

private:
    Ref<GameText> offerPriceText_;
    Ref<GameText> originalPriceText_;
};

class OfferPriceSKU final : public SKUView {
public:
    struct Offer {
        Ref<PriceOfferButton> offerButton;
        // Hidden until it has a text.
        Ref<Node> offerLabel;
        Ref<GameText> offerText;
    };
    OfferPriceSKU(View view, Offer offer) : SKUView(std::move(view)), offer_(std::move(offer)) {}

    // The offer button takes the place of the plain one.
    void SetOfferPrice(const std::string& offerPrice, const std::string& originalPrice) const;
    void SetOfferLabelText(const std::string& text) const;

private:
    Offer offer_;
};

// The base of every store card, whatever it is paid with.
class PurchaseModuleBase : public Component {
public:
    // Told when a purchase through this card has ended, well or not.
    void AddPurchaseListener(Action listener) { onPurchaseFinish_.Subscribe(std::move(listener)); }
    void RemoveAllListeners() { onPurchaseFinish_.Clear(); }

protected:
    void OnPurchaseFinish() const { onPurchaseFinish_.Raise(); }

private:
    Event<> onPurchaseFinish_;
};

}  // namespace torvik::Economy::Purchasing
