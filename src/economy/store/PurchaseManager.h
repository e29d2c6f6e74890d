// Booster bundles bought with coins: the card, and the manager that takes the price and grants the bundle in
// one frame. Both follow the current arena.
#pragma once

#include <optional>
#include <string>

#include "economy/rewards/RewardProcessViews.h"
#include "economy/store/SKUView.h"

namespace torvik::Economy::Purchasing {

// Only WALLET buys anything here.
enum class PurchaseMethod { WALLET, IAP, WATCH_AD, FREE };

class PurchaseManager final : public Component {
public:
    explicit PurchaseManager(Ref<IRewardProcessView> rewardProcessView)
        : rewardProcessView_(std::move(rewardProcessView)) {}

    static PurchaseManager& instance();

    // False, and logged, for an id that lacks a price or a reward.
    static bool IsOnSale(const std::string& purchaseID);
    static BaseCombinedEconomyModel GetPurchaseCost(const std::string& purchaseID);
    static BaseCombinedEconomyModel GetRewardData(const std::string& purchaseID);

    void Purchase(const std::string& purchaseID, PurchaseMethod purchaseMethod, Action onClaimed = {});

private:
    void OnCreated() override;
    void PurchaseWithWallet(const std::string& purchaseID, Action onClaimed);

    Ref<IRewardProcessView> rewardProcessView_;
};

class PurchaseModule final : public PurchaseModuleBase {
public:
    struct View {
        std::string purchaseID;
        Ref<SKUView> skuView;
        PurchaseMethod purchaseMethod = PurchaseMethod::WALLET;
        // For a card on the way to a battle: it is on sale only while it would leave the entry fee.
        bool sparesEntryFee = false;
    };
    explicit PurchaseModule(View view) : view_(std::move(view)) {}

    void SetRewardData(const BaseCombinedEconomyModel& reward) const { view_.skuView->SetRewardData(reward); }
    void SetPrice(const std::string& price) const { view_.skuView->SetPrice(price); }

private:
    void OnStarted() override;
    void OnFrame() override;
    void Initialize();
    void UpdateFieldsOnMilestoneUpdate();
    void OnSkuClick();

    View view_;
    std::optional<int> price_;
};

}  // namespace torvik::Economy::Purchasing
