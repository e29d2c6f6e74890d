// The lobby's offer packs. A pack asks the IAPManager only for the payment, and grants the reward it shows.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "economy/offers/PackViews.h"
#include "economy/rewards/RewardProcessViews.h"
#include "economy/store/IIAPModule.h"

namespace torvik::Economy::Purchasing {

class IAPPack : public Component, public IIAPModule {
public:
    struct Item {
        std::string iapId;
        std::string placement;
        Ref<IRewardProcessView> rewardProcessView;
    };

    std::string placement() const override { return item_.placement; }
    std::string iapId() const override { return item_.iapId; }
    bool dontProcessReward() const override { return true; }
    void AddListener(PurchaseRequest listener) override { purchaseRequestListener_ = std::move(listener); }
    std::shared_ptr<const bool> Liveness() const override { return Object::Liveness(); }

    void ListenPurchase(Callback<bool> onPurchased) { onPurchased_ = std::move(onPurchased); }
    void AddCloseListener(Action listener) { onCloseListener_ = std::move(listener); }
    // Told when the panel's countdown ends, before it closes.
    void ListenPackExpired(Action listener) { onTimerFinished_ = std::move(listener); }

    // These are for a pack that has been configured.
    void Trigger() const { panel_->Activate(); }
    void Close() const;
    // Takes its lobby button away too.
    void Expire() const;
    void DeactivateButton() const { panel_->DeactivateButton(); }

protected:
    explicit IAPPack(Item item) : item_(std::move(item)) {}

    // False if the store is not ready, or the pack's product or reward is unknown.
    bool Register();
    void Present(PackView& panel, const BaseCombinedEconomyModel& reward, const std::string& price);
    void ShowDiscount(const std::string& price, float discount, const std::string& label) const;
    void CloseAt(UtcTime time);

private:
    void OnSkuClick();
    void OnPurchaseResult(bool success);
    void OnCloseButtonClicked() const;
    void OnTimerFinished() const;

    Item item_;
    Ref<PackView> panel_;
    BaseCombinedEconomyModel reward_;
    PurchaseRequest purchaseRequestListener_;
    Callback<bool> onPurchased_;
    Action onCloseListener_;
    Action onTimerFinished_;
};

// It shows a discount and a countdown only when it has a price offer.
class IAPStarterPack final : public IAPPack {
public:
    IAPStarterPack(Item item, Ref<PackView> view) : IAPPack(std::move(item)), view_(std::move(view)) {}

    bool ConfigurePack(StarterPackModel model, UtcTime expiryTime);

    std::string prodId() const override { return starterPackModel_.prod_id; }
    void Configure(const IAPProductModel& model) override;

private:
    Ref<PackView> view_;
    StarterPackModel starterPackModel_;
    UtcTime expiryTime_;
};

class IAPLimitedPack final : public IAPPack {
public:
    // Makes the layout of a `uiType`, of which a visit needs one at most.
    using MakeLayout = std::function<LimitedPackView&(int uiType)>;
    static constexpr int kLayouts = 3;

    IAPLimitedPack(Item item, MakeLayout makeLayout)
        : IAPPack(std::move(item)), makeLayout_(std::move(makeLayout)) {}

    bool ConfigurePack(IAPConfig::DailyLimitedPackModel pack);

    std::string prodId() const override { return packData_.prod_id; }
    void Configure(const IAPProductModel& model) override;

private:
    LimitedPackView& GetPackView(int uiType) const;

    MakeLayout makeLayout_;
    IAPConfig::DailyLimitedPackModel packData_;
};

}  // namespace torvik::Economy::Purchasing
