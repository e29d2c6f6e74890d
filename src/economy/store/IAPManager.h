// Sells for money. It starts the app store, tells every card and pack its price, and sees each payment
// through: granted once, in the frame that notes its transaction, which is finished only when that is saved.
// IAPManager.cpp holds the start-up and the items, IAPManagerPurchase.cpp the payments.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/DI.h"
#include "economy/store/IAPPurchaseHandler.h"
#include "economy/store/IIAPModule.h"
#include "economy/store/StoreShelves.h"
#include "engine/scene/Component.h"
#include "platform/services/PurchaseService.h"

namespace torvik::Economy::Purchasing {

class IAPManager final : public Component {
public:
    explicit IAPManager(Ref<IPurchaseHandler> purchaseHandler)
        : purchaseHandler_(std::move(purchaseHandler)) {}

    static Ref<IAPManager> GetInstance() { return DI::di().iapManager; }
    static void OpenIAPStore(StoreShelf shelf = StoreShelf::Top);

    bool IsInitialized() const { return state_ == State::Ready; }
    bool IsStarting() const { return state_ == State::Starting; }
    StoreFailure purchaseFailureReason() const { return purchaseFailureReason_; }
    // Null for a product that the store does not sell.
    static const StoreProduct* GetIAPProductDetails(std::string_view productId);

    // The item is configured as soon as the store is ready. True if that has happened by the return.
    bool RegisterIAPModule(IIAPModule& item);

private:
    enum class State { Starting, Ready, Failed };
    struct Request {
        std::string productId;
        Callback<bool> onResult;
        // The card's item id. A pack has none, and hears of the outcome directly.
        std::optional<std::string> cardId;
    };

    void OnCreated() override;
    void OnServerReady();
    void InitializePurchasing();
    void OnInitialized();
    void OnInitializeFailed(StoreFailure reason, const std::string& message);
    void OnBMUpdated(const std::string& arenaKey);
    void ConfigureModules();
    bool ConfigureModule(IIAPModule& item);
    static IAPProductModel GenerateModel(const IIAPModule& item);
    std::vector<Ref<IIAPModule>> LivingModules();
    // The one registered last under that id.
    Ref<IIAPModule> FindModule(const std::string& iapId);

    void OnModuleRequest(const std::string& iapId, Callback<bool> onResult);
    void OnModuleJustPurchaseRequest(const std::string& productId, Callback<bool> onResult);
    void PurchaseProduct(Request request);
    void ProcessPurchase(const StorePurchase& purchase);
    void Fulfil(const Request& request);
    void OnPurchaseFailed(const std::string& productId, StoreFailure reason);
    void Refuse(const Request& request);
    std::optional<Request> TakeRequestFor(const std::string& productId);
    void Report(std::string eventName, const Request& request, std::string_view reason = {});

    Ref<IPurchaseHandler> purchaseHandler_;
    State state_ = State::Starting;
    std::vector<Ref<IIAPModule>> modules_;
    std::optional<Request> request_;
    StoreFailure purchaseFailureReason_ = StoreFailure::StoreUnavailable;
};

std::string_view NameOf(StoreFailure reason);

}  // namespace torvik::Economy::Purchasing
