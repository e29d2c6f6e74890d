/*
 * Lists the JSON fields of the account record, first for its parts and then for the whole that
 * holds them.
 */
#include "backend/protocol/SelfMetaData.h"

#include "support/Json.h"

namespace torvik {

TORVIK_JSON_FIELDS(Metadata_Profile, dp, country);
TORVIK_JSON_FIELDS(Metadata_Economy, coin, trophy);
TORVIK_JSON_FIELDS(Metadata_Inventory, hint, retry, extraTime);
TORVIK_JSON_FIELDS(SelfMetaData::Progress, arena);
TORVIK_JSON_FIELDS(SelfMetaData::Tournament, id, expiryTime);
TORVIK_JSON_FIELDS(SelfMetaData, profile, economy, inventory, progress, tournament);

}  // namespace torvik
