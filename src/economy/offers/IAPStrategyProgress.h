// What is remembered of the offers: which packs were bought, and when the timed one was first seen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/wallet/BaseCombinedEconomyModel.h"
#include "support/Clock.h"

namespace torvik::Economy::Purchasing {

struct IAPStrategyProgress {
    // A fresh record when none is saved, or a damaged one.
    static IAPStrategyProgress Load();
    void Save() const;

    static void NoteStarterPackPurchased();
    static void NoteLimitedPackPurchased(const std::string& packId);

    bool starterPackPurchased = false;
    // "dd-MM-yyyy HH:mm:ss", by the server's clock.
    std::string offerStarterPackViewedTime;
    bool offerStarterPackViewed = false;
    std::vector<std::string> purchasedLimitedPacks;
};
TORVIK_JSON_RECORD(IAPStrategyProgress);

// For a payment that no pack is waiting for: notes the pack sold as that product at that time as bought, and
// answers with its reward. Absent if the product is no pack's.
std::optional<BaseCombinedEconomyModel> RedeemPack(const std::string& productId, UtcTime paidAt);

}  // namespace torvik::Economy::Purchasing
