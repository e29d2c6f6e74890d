// A payment, from the tap to the finished transaction.
#include <fmt/format.h>

#include "core/analytics/EventData.h"
#include "core/saving/PreferenceStore.h"
#include "economy/EconomyManager.h"
#include "economy/store/IAPManager.h"
#include "platform/Platform.h"
#include "platform/device/Preferences.h"
#include "platform/services/Reporting.h"
#include "support/Log.h"

namespace torvik::Economy::Purchasing {
namespace {

// One key for each transaction that was granted. They stay, since a store may repeat even a finished one.
std::string GrantKey(const StorePurchase& purchase) {
    return "iap-granted-" + purchase.transactionId;
}

// The purchase is taken by value because the coroutine outlives the call that started it.
// Finishing before the key is on disk could lose the record of the grant if the app died in
// between; an unfinished transaction is delivered again by the store.
Task<> FinishOnceSaved(StorePurchase purchase) {
    co_await Until([key = GrantKey(purchase)] { return Platform::Current().preferences->IsSaved(key); });
    Platform::Current().purchases->Finish(purchase.transactionId);
}

}  // namespace

void IAPManager::OnModuleRequest(const std::string& iapId, Callback<bool> onResult) {
    Request request{DI::di().economyManager->GetIAPProductID(iapId), std::move(onResult), iapId};
    // Sent before the product is checked, so a tap counts as a click even if PurchaseProduct then
    // refuses it.
    Report("iap_clicked", request);
    PurchaseProduct(std::move(request));
}

void IAPManager::OnModuleJustPurchaseRequest(const std::string& productId, Callback<bool> onResult) {
    Log::Info("IAPManager :: OnModuleJustPurchaseRequest :: " + productId);
    PurchaseProduct({productId, std::move(onResult)});
}

void IAPManager::PurchaseProduct(Request request) {
    const StoreProduct* product = GetIAPProductDetails(request.productId);
    if (!product || !product->availableToPurchase) {
        Log::Warning("IAPManager :: PurchaseProduct :: Not available :: " + request.productId);
        return Refuse(request);
    }
    // Stored before the store is called, so that an answer given from within Purchase already
    // finds it. There is room for one request: if a second replaces it, a payment for the first
    // product finds no requester and goes to OnPurchaseRecovered.
    request_ = std::move(request);
    Platform::Current().purchases->Purchase(product->id);
}

std::optional<IAPManager::Request> IAPManager::TakeRequestFor(const std::string& productId) {
    // The exchange empties request_, so one request is answered once. A result for another product
    // leaves the waiting request where it is.
    return request_ && request_->productId == productId ? std::exchange(request_, {}) : std::nullopt;
}

void IAPManager::ProcessPurchase(const StorePurchase& purchase) {
    if (!PreferenceStore::HasKey(GrantKey(purchase))) {
        // Without a living requester it was paid for in an earlier run, or in a scene that has gone.
        const std::optional<Request> request = TakeRequestFor(purchase.productId);
        const bool isAwaited = request && request->onResult;
        // One that cannot be granted stays open, for a run with mended configuration.
        if (!isAwaited && !purchaseHandler_->OnPurchaseRecovered(purchase)) return;
        // Written before Fulfil runs any callbacks, so a repeat of the transaction finds the key
        // and goes straight to being finished. The recovered path has already granted by now, and
        // writes the key only if that worked.
        PreferenceStore::SetInt(GrantKey(purchase), 1);
        if (isAwaited) Fulfil(*request);
    }
    Run(FinishOnceSaved(purchase));
}

void IAPManager::Fulfil(const Request& request) {
    // A pack grants its own reward as soon as it hears true. A card hears it only when the player
    // claims the reward in the popup, though the reward is in the wallet before that.
    if (!request.cardId) return request.onResult(true);
    purchaseHandler_->OnPurchaseSuccessful(*FindModule(*request.cardId));
    purchaseHandler_->ListenUserClaimReward({this, [onResult = request.onResult] { onResult(true); }});
    Report("iap_successful", request);
    Platform::Current().analytics->LogRevenue(request.productId, 1,
                                              GetIAPProductDetails(request.productId)->price);
}

void IAPManager::OnPurchaseFailed(const std::string& productId, StoreFailure reason) {
    // Set before Refuse, which puts it in the event, and before onResult runs, so that the
    // requester can read it from purchaseFailureReason().
    purchaseFailureReason_ = reason;
    if (const std::optional<Request> request = TakeRequestFor(productId)) Refuse(*request);
    Log::Info(fmt::format("IAPManager :: PurchaseProduct-2 :: {} :: {}", productId, NameOf(reason)));
}

void IAPManager::Refuse(const Request& request) {
    if (request.cardId) Report("iap_unsuccessful", request, NameOf(purchaseFailureReason_));
    request.onResult(false);
}

void IAPManager::Report(std::string eventName, const Request& request, std::string_view reason) {
    const std::string iapId = request.cardId.value_or("");
    // The card may have gone with its scene by now; the event is then sent with an empty location.
    const Ref<IIAPModule> card = FindModule(iapId);
    EventData event{std::move(eventName),
                    {{"iap_sku", request.productId},
                     {"sku_type", iapId},
                     {"event_location", card ? card->placement() : ""}}};
    if (!reason.empty()) event.Add("reason", std::string(reason));
    event.Send();
}

}  // namespace torvik::Economy::Purchasing
