/*
 * Shows the balances beside the cards, and checks them against the required amounts after each
 * purchase. Configure comes before Show, since it brings the requirement and the onClosed
 * callback.
 */
#include "economy/store/OutOfResourcePopup.h"

#include "economy/store/Balances.h"
#include "support/Log.h"

namespace torvik {

void OutOfResourcePopup::Configure(const std::any& config) {
    // The pointer form of any_cast gives null for another type, and the model then stays as it
    // was.
    if (const auto* model = std::any_cast<PopupModels::OOResourceModel>(&config)) model_ = *model;
}

void OutOfResourcePopup::Show(Action onCloseListener) {
    Popup::Show(std::move(onCloseListener));
    GetNode().SetActive(true);
    UpdateBalance();
    for (const auto& card : view_.purchaseModules) {
        // The cards outlive one showing, so without this each Show would add another listener.
        card->RemoveAllListeners();
        card->AddPurchaseListener({this, &OutOfResourcePopup::OnPurchaseDone});
    }
}

void OutOfResourcePopup::Close() {
    Popup::Close();
    GetNode().SetActive(false);
    // Emptied before the call, so that closing again does not repeat it.
    std::exchange(model_.onClosed, {})();
}

void OutOfResourcePopup::UpdateBalance() const {
    ShowBalances(view_.balances);
}

void OutOfResourcePopup::OnPurchaseDone() {
    Log::Info("OnPurchaseDone " + GetNode().Name());
    UpdateBalance();
    CheckIfRequirementsMet();
}

void OutOfResourcePopup::CheckIfRequirementsMet() {
    if (!IsOpen()) return;
    const auto [wallet, stock] = TotalBalances();
    const auto& [money, boosters] = model_.requiredResource;
    // Each of the four amounts must be covered. If 300 coins are required, 250 keep the popup open
    // and 350 close it; a requirement of 0 is met by any balance that is not negative.
    if (wallet.coins >= money.coins && stock.hint >= boosters.hint && stock.retry >= boosters.retry &&
        stock.extraTime >= boosters.extraTime)
        Close();
}

}  // namespace torvik
