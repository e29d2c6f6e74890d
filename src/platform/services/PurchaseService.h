// The app store, which sells consumable products for money. A payment opens a transaction, and the store
// reports it again at every start until the game has finished it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "support/Clock.h"

namespace torvik {

struct StoreProduct {
    std::string id;
    std::string title;
    std::string description;
    double price = 0;
    // As the player reads it, with the currency's sign.
    std::string priceText;
    std::string currencyCode;
    bool availableToPurchase = true;
};

struct StorePurchase {
    std::string transactionId;
    std::string productId;
    UtcTime paidAt;
};

enum class StoreFailure { StoreUnavailable, ProductUnavailable, Cancelled, Declined };

class PurchaseService {
public:
    struct Listener {
        Action onInitialized;
        Callback<StoreFailure, const std::string&> onInitializeFailed;
        Callback<const StorePurchase&> onPurchase;
        // With the product's id.
        Callback<const std::string&, StoreFailure> onPurchaseFailed;
    };

    virtual ~PurchaseService() = default;

    // Answers later.
    virtual void Start(std::vector<std::string> productIds, Listener listener) = 0;
    // Null unless the store was started with that id and sells it.
    virtual const StoreProduct* FindProduct(std::string_view id) const = 0;
    virtual void Purchase(const std::string& productId) = 0;
    virtual void Finish(const std::string& transactionId) = 0;
};

}  // namespace torvik
