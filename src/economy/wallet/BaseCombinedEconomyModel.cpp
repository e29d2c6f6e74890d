/*
 * Names the fields that the JSON support handles in the amount records, the combined one nesting
 * the others.
 */
#include "economy/wallet/BaseCombinedEconomyModel.h"

#include "support/Json.h"

namespace torvik::Economy {

TORVIK_JSON_FIELDS(BaseEconomyModel, coins, trophy);
TORVIK_JSON_FIELDS(BaseInventoryModel, hint, retry, extraTime);
TORVIK_JSON_FIELDS(BaseCombinedEconomyModel, economy, inventory);

}  // namespace torvik::Economy
