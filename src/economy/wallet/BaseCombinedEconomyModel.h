// An amount of everything a player can own. Every reward, fee, price, seed and threshold is one.
#pragma once

#include "economy/EconomyFwd.h"
#include "support/JsonFwd.h"

namespace torvik::Economy {

struct BaseEconomyModel {
    int coins = 0;
    int trophy = 0;

    bool operator==(const BaseEconomyModel&) const = default;
};

struct BaseInventoryModel {
    int hint = 0;
    int retry = 0;
    int extraTime = 0;

    bool operator==(const BaseInventoryModel&) const = default;
};

struct BaseCombinedEconomyModel {
    BaseEconomyModel economy;
    BaseInventoryModel inventory;

    // Extra time alone does not count.
    bool HasValue() const {
        return economy.coins > 0 || economy.trophy > 0 || inventory.hint > 0 || inventory.retry > 0;
    }
    bool operator==(const BaseCombinedEconomyModel&) const = default;
};

TORVIK_JSON_RECORD(BaseEconomyModel);
TORVIK_JSON_RECORD(BaseInventoryModel);
TORVIK_JSON_RECORD(BaseCombinedEconomyModel);

}  // namespace torvik::Economy
