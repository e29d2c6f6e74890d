// Grants what was bought for money, and shows it to the player.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {
struct StorePurchase;
}

namespace torvik::Economy::Purchasing {

class IIAPModule;

class IPurchaseHandler : public Component {
public:
    virtual void OnPurchaseSuccessful(const IIAPModule& item) = 0;
    // Replaces the listener before it.
    virtual void ListenUserClaimReward(Action onClaim) = 0;
    // For a payment that nobody waits for. False, with nothing granted, if the product is unknown.
    virtual bool OnPurchaseRecovered(const StorePurchase& purchase) = 0;
};

class IAPPurchaseHandler final : public IPurchaseHandler {
public:
    void OnPurchaseSuccessful(const IIAPModule& item) override;
    void ListenUserClaimReward(Action onClaim) override { onUserClaimedReward_ = std::move(onClaim); }
    bool OnPurchaseRecovered(const StorePurchase& purchase) override;

private:
    void OnUserAcceptedReward();

    Action onUserClaimedReward_;
};

}  // namespace torvik::Economy::Purchasing
