// What a desktop has in place of an app store. It sells from a catalogue file, asks on a sheet that the game
// draws, and charges nothing. Each open transaction is a file, which outlives the process as a store's would.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/PurchaseService.h"

namespace torvik::desktop {

class DesktopPurchaseService final : public PurchaseService, public Object {
public:
    // Asks the player, and answers whether they confirmed.
    using Sheet = std::function<void(const StoreProduct&, Callback<bool>)>;

    DesktopPurchaseService(std::filesystem::path catalogue, std::filesystem::path transactions,
                           const Clock& clock, Sheet sheet)
        : catalogue_(std::move(catalogue)),
          transactions_(std::move(transactions)),
          clock_(clock),
          sheet_(std::move(sheet)) {}

    void Start(std::vector<std::string> productIds, Listener listener) override;
    const StoreProduct* FindProduct(std::string_view id) const override;
    void Purchase(const std::string& productId) override;
    void Finish(const std::string& transactionId) override;

    std::vector<StorePurchase> OpenTransactions() const;

private:
    Task<> Connect(std::vector<std::string> productIds);
    Task<> Charge(std::string productId);
    bool Record(const StorePurchase& purchase) const;

    std::filesystem::path catalogue_;
    std::filesystem::path transactions_;
    const Clock& clock_;
    Sheet sheet_;
    Listener listener_;
    std::vector<StoreProduct> products_;
};

}  // namespace torvik::desktop
