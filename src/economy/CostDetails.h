// The kinds of booster, and what using one costs.
#pragma once

#include "economy/EconomyFwd.h"

namespace torvik::Economy {

enum class Inventory::InvType { HINT, RETRY, EXTRA_TIME };

enum class InGamePurchase::PurchaseType { COINS, INVENTORY, FREE };

struct InGamePurchase::CostDetails {
    int cost = 0;
    PurchaseType type = PurchaseType::COINS;
    // The stock owned, when it is paid from stock.
    int balance = 0;

    bool operator==(const CostDetails&) const = default;
};

}  // namespace torvik::Economy
