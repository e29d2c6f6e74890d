/*
 * Sells from a catalogue and keeps each sale on disk until the game finishes it. Start leads to
 * Connect, which loads the products a frame later, reports success and then hands over the
 * transactions still open. Purchase asks on the sheet, and a yes leads to Charge, which records
 * the sale before reporting it. Finish deletes the record, so a sale that was never finished comes
 * back at the next Start.
 */
#include "platform/desktop/standins/DesktopPurchaseService.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "engine/async/Waits.h"
#include "support/Json.h"
#include "support/PrivateFiles.h"

namespace torvik {

TORVIK_JSON_FIELDS(StoreProduct, id, title, description, price, priceText, currencyCode, availableToPurchase);

namespace desktop {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kOpen = ".open";

// Not from the game's seed: two runs must never hand out the same id.
std::string NewTransactionId() {
    // Zero padding makes each id 16 hex digits: a draw of 255 gives 000000ff.
    std::random_device chance;
    return fmt::format("{:08x}{:08x}", chance(), chance());
}

}  // namespace

void DesktopPurchaseService::Start(std::vector<std::string> productIds, Listener listener) {
    listener_ = std::move(listener);
    Run(Connect(std::move(productIds)));
}

Task<> DesktopPurchaseService::Connect(std::vector<std::string> productIds) {
    co_await NextFrame();
    try {
        std::ifstream file(catalogue_);
        ParseJson(std::string(std::istreambuf_iterator<char>(file), {})).get_to(products_);
    } catch (const std::exception& error) {
        co_return listener_.onInitializeFailed(StoreFailure::StoreUnavailable, error.what());
    }
    // Products the game did not ask for are dropped, so FindProduct and Purchase treat them as
    // unknown.
    std::erase_if(products_, [&](const StoreProduct& product) {
        return std::ranges::count(productIds, product.id) == 0;
    });
    listener_.onInitialized();
    // The loop walks a list already read from disk, so a listener may call Finish from within it.
    for (const StorePurchase& purchase : OpenTransactions()) listener_.onPurchase(purchase);
}

// The pointer leads into products_ and holds only until Connect changes that list. Null means an
// unknown id, or that nothing is loaded yet.
const StoreProduct* DesktopPurchaseService::FindProduct(std::string_view id) const {
    const auto found = std::ranges::find(products_, id, &StoreProduct::id);
    return found == products_.end() ? nullptr : &*found;
}

void DesktopPurchaseService::Purchase(const std::string& productId) {
    const StoreProduct* product = FindProduct(productId);
    if (!product) return listener_.onPurchaseFailed(productId, StoreFailure::ProductUnavailable);
    sheet_(*product, {this, [this, productId](bool confirmed) {
                          if (!confirmed)
                              return listener_.onPurchaseFailed(productId, StoreFailure::Cancelled);
                          Run(Charge(productId));
                      }});
}

// The id is taken by value because the coroutine reads it after the caller's string may be gone.
Task<> DesktopPurchaseService::Charge(std::string productId) {
    const StorePurchase purchase{NewTransactionId(), productId, clock_.Now()};
    // Recorded before the wait, so that a game that ends during that frame still gets the purchase
    // at its next Start.
    if (!Record(purchase)) co_return listener_.onPurchaseFailed(productId, StoreFailure::Declined);
    co_await NextFrame();
    listener_.onPurchase(purchase);
}

// Renamed into place, so that a transaction is there whole or not at all.
bool DesktopPurchaseService::Record(const StorePurchase& purchase) const {
    std::error_code error;
    MakePrivateFolder(transactions_, error);
    const fs::path draft = transactions_ / "draft";
    if (!TryMakePrivateFile(draft)) return false;
    std::ofstream file(draft);
    file << purchase.paidAt.time_since_epoch().count() << '\n' << purchase.productId << '\n';
    // Closing writes out what is still buffered, so the check after it also catches a disk that
    // filled up late.
    file.close();
    if (!file) return false;
    fs::rename(draft, (transactions_ / purchase.transactionId).concat(kOpen), error);
    return !error;
}

// One that cannot be removed is reported again, which the game must bear anyway.
void DesktopPurchaseService::Finish(const std::string& transactionId) {
    std::error_code ignored;
    fs::remove((transactions_ / transactionId).concat(kOpen), ignored);
}

std::vector<StorePurchase> DesktopPurchaseService::OpenTransactions() const {
    std::vector<StorePurchase> open;
    std::error_code noFolder;
    // A folder that does not exist yet gives an empty range, and so no transactions.
    for (const fs::directory_entry& entry : fs::directory_iterator(transactions_, noFolder)) {
        // This also passes over a draft left behind, which has no extension.
        if (entry.path().extension() != kOpen) continue;
        std::ifstream file(entry.path());
        TimeSpan::rep paidAt = 0;
        std::string productId;
        // Skipping blanks moves from the number's line to the id's. A file without a number or an
        // id fails here and is left out.
        if (std::getline(file >> paidAt >> std::ws, productId)) {
            open.push_back({entry.path().stem().string(), productId, UtcTime(TimeSpan(paidAt))});
        }
    }
    std::ranges::sort(open, {}, &StorePurchase::paidAt);
    return open;
}

}  // namespace desktop
}  // namespace torvik
