/*
 * Names the stored fields of OppDetails; isBot() is derived from nakamaId instead.
 */
#include "core/results/OppDetails.h"

#include "support/Json.h"

namespace torvik {

TORVIK_JSON_FIELDS(OppDetails, nakamaId, username, dp, elo, trophy);

}  // namespace torvik
