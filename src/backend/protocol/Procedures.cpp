/*
 * Lists the fields that each record of the header exchanges as JSON, so a new field needs its name
 * here too.
 */
#include "backend/protocol/Procedures.h"

#include "support/Json.h"

namespace torvik {

TORVIK_JSON_FIELDS(ChangeUsernamePayload, username);
TORVIK_JSON_FIELDS(GenericRpcResponse, success);
TORVIK_JSON_FIELDS(RequestBattleConfig, elo);
TORVIK_JSON_FIELDS(FriendlyRequestPayload, level, elo);
TORVIK_JSON_FIELDS(FriendlyResponsePayload, matchId, level);
TORVIK_JSON_FIELDS(LeaderBoardRewardMetaData, coins);

}  // namespace torvik
