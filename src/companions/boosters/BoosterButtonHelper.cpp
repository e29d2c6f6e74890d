/*
 * Dresses one booster button by copying its stored looks onto the widgets. The three state setters
 * share SetLook, which also decides whether a tap is accepted, while the cost setters switch
 * between the price plate and the stock count.
 */
#include "companions/boosters/BoosterButtonHelper.h"

namespace torvik {

void BoosterButtonHelper::SetEnabled() {
    SetLook(view_.enabled, true);
    SetCostLook(view_.costEnabled);
}

void BoosterButtonHelper::SetDisabled() {
    SetLook(view_.disabled, false);
    SetCostLook(view_.costDisabled);
}

// The price plate keeps the look it had before, enabled or disabled.
void BoosterButtonHelper::SetActivated() {
    SetLook(view_.active, false);
}

void BoosterButtonHelper::SetCost(int cost) {
    ShowStock(false);
    view_.costIcon->SetActive(cost > 0);
    view_.costText->SetText(cost > 0 ? std::to_string(cost) : "Free");
}

// A type other than these two leaves the button as it was.
void BoosterButtonHelper::SetCost(const CostDetails& details) {
    if (details.type == PurchaseType::COINS) SetCost(details.cost);
    if (details.type == PurchaseType::INVENTORY) {
        ShowStock(true);
        view_.boosterCountText->SetCount(details.balance);
    }
}

void BoosterButtonHelper::SetSprite(Sprite sprite) {
    GetButton().Face()->SetSprite(std::move(sprite));
}

void BoosterButtonHelper::SetCostPanelSprite(Sprite sprite) {
    view_.costPanel->SetSprite(std::move(sprite));
}

void BoosterButtonHelper::SetLook(const Look& look, bool isUsable) {
    GetButton().SetInteractable(isUsable);
    SetSprite(look.face);
    view_.buttonText->SetColor(look.textColor);
    // The hand is only taken away here; to show it, call ShowHandPointer after SetEnabled.
    if (!isUsable) ShowHandPointer(false);
}

void BoosterButtonHelper::SetCostLook(const Look& look) {
    SetCostPanelSprite(look.face);
    view_.costText->SetColor(look.textColor);
}

void BoosterButtonHelper::ShowStock(bool inPlaceOfPrice) {
    view_.costPanel->GetNode().SetActive(!inPlaceOfPrice);
    view_.boosterCountText->GetNode().SetActive(inPlaceOfPrice);
}

}  // namespace torvik
