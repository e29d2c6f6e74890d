// Store cards that are paid for by watching an ad, and the manager that serves them one at a time. They have
// no cooldown and no daily limit, so a player without coins always has a way back.
#pragma once

#include <optional>
#include <string>

#include "economy/ads/AdData.h"
#include "economy/rewards/RewardProcessViews.h"
#include "economy/store/SKUView.h"
#include "support/Clock.h"

namespace torvik::Economy::Purchasing {

class AdPurchaseManager final : public Component {
public:
    explicit AdPurchaseManager(Ref<IRewardProcessView> rewardProcessView)
        : rewardProcessView_(std::move(rewardProcessView)) {}

    static AdPurchaseManager& Instance();

    // Absent, and logged, for a card that the economy file lacks.
    static std::optional<BaseCombinedEconomyModel> GetAdRewardData(const std::string& adId);
    static bool IsAdAvailable(const std::string& /*adId*/) { return true; }
    // Of the card's configured pause since its last use; negative once that is over.
    static TimeSpan GetTimeRemaining(const std::string& adId);

    // Answers true once the reward is claimed, and false if the ad was not watched.
    void RequestAdWatch(const AdData& adData, Callback<bool> onComplete);

private:
    void OnCreated() override;
    void OnAdFinish(bool success);
    void OnAdWatched(const std::string& adId);

    Ref<IRewardProcessView> rewardProcessView_;
    AdData currentAdData_;
    // As it was promised, should the arena change while the ad runs.
    BaseCombinedEconomyModel reward_;
    Callback<bool> onAdWatched_;
};

class AdPurchaseModule final : public PurchaseModuleBase {
public:
    struct View {
        std::string adId;
        Ref<SKUView> skuView;
        std::string ironSourcePlacement;
    };
    explicit AdPurchaseModule(View view) : view_(std::move(view)) {}

private:
    void OnEnabled() override;
    void Initialize();
    void OnSKUViewClicked();
    void OnAdWatched() const { OnPurchaseFinish(); }

    View view_;
};

}  // namespace torvik::Economy::Purchasing
