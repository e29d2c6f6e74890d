// For a player who lacks coins or boosters: their balances and a few store cards. It closes by itself once a
// purchase has made up what was missing.
#pragma once

#include <vector>

#include "economy/rewards/RewardPopupModels.h"
#include "economy/store/SKUView.h"
#include "ui/popups/Popup.h"

namespace torvik {

class OutOfResourcePopup final : public Popup {
public:
    struct View {
        // Each optional.
        RewardPanels balances;
        std::vector<Ref<Economy::Purchasing::PurchaseModuleBase>> purchaseModules;
    };
    explicit OutOfResourcePopup(View view) : view_(std::move(view)) {}

    void Close() override;
    void Configure(const std::any& config) override;
    void Show(Action onCloseListener) override;

    // For coins that came some other way than by its cards.
    void OnCoinsUpdated() { CheckIfRequirementsMet(); }

private:
    void UpdateBalance() const;
    void OnPurchaseDone();
    void CheckIfRequirementsMet();

    View view_;
    PopupModels::OOResourceModel model_;
};

}  // namespace torvik
