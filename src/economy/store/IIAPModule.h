// Something that is sold for money, a store card or an offer pack, as the IAPManager sees it.
#pragma once

#include <memory>
#include <string>

#include "economy/config/IAPConfigModel.h"
#include "engine/base/Callback.h"

namespace torvik::Economy::Purchasing {

// What the store and the economy file say of one product.
struct IAPProductModel {
    std::string productID;
    double price = 0;
    IAPRewardConfig rewards;
    std::string localizedPriceString;
    std::string title;
    std::string description;
    std::string currencySymbol;
};

class IIAPModule {
public:
    // Takes a card's item id or a pack's product id, and answers whether it was bought.
    using PurchaseRequest = Callback<const std::string&, Callback<bool>>;

    virtual ~IIAPModule() = default;

    // Empty on a card until it is configured.
    virtual std::string prodId() const = 0;
    // Where it is, for analytics.
    virtual std::string placement() const = 0;
    virtual std::string iapId() const = 0;
    // It grants its own reward.
    virtual bool dontProcessReward() const = 0;

    virtual void Configure(const IAPProductModel& model) = 0;
    virtual void AddListener(PurchaseRequest listener) = 0;
    virtual void UpdateRewards(const IAPProductModel& /*model*/) {}

    // So that it can be held as a Ref.
    virtual std::shared_ptr<const bool> Liveness() const = 0;
};

}  // namespace torvik::Economy::Purchasing
