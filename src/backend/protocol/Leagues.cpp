/*
 * Lists the fields of a board record's metadata for JSON.
 */
#include "backend/protocol/Leagues.h"

#include "support/Json.h"

namespace torvik {

TORVIK_JSON_FIELDS(LeaderBoardMetaData, dp, elo, arena, country, trophy);

}  // namespace torvik
