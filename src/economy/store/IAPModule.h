// A store card that is paid for with money.
#pragma once

#include <memory>
#include <string>

#include "economy/store/IIAPModule.h"
#include "economy/store/SKUView.h"

namespace torvik::Economy::Purchasing {

// PurchaseModuleBase makes it a card like those bought with coins, and IIAPModule is the side that
// the IAPManager works with.
class IAPModule final : public PurchaseModuleBase, public IIAPModule {
public:
    struct View {
        std::string iapId;
        std::string placementId;
        // Required, unlike the texts below: Configure uses it without a check.
        Ref<SKUView> skuView;
        // Each optional.
        Ref<GameText> title;
        Ref<GameText> description;
        Ref<GameText> priceText;
        Ref<GameText> rewardText;
        Ref<GameText> offerRewardText;
    };
    explicit IAPModule(View view) : view_(std::move(view)) {}

    std::string prodId() const override { return prodId_; }
    std::string placement() const override { return view_.placementId; }
    std::string iapId() const override { return view_.iapId; }
    // So the manager looks up the rewards by iapId, and the purchase handler grants them after the
    // payment.
    bool dontProcessReward() const override { return false; }
    void Configure(const IAPProductModel& model) override;
    void AddListener(PurchaseRequest listener) override;
    void UpdateRewards(const IAPProductModel& model) override;
    std::shared_ptr<const bool> Liveness() const override { return Object::Liveness(); }

private:
    void OnStarted() override;
    void StartPurchase();
    void OnPurchaseFinish(bool success) const;

    View view_;
    // Set by UpdateRewards, and so replaced whenever the item is sold as another product. The
    // handler reads it to find the reward.
    std::string prodId_;
    PurchaseRequest OnPurchaseRequest_;
};

}  // namespace torvik::Economy::Purchasing
