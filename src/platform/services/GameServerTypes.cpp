/*
 * Names the fields of each record that are converted to and from JSON. A field added to one of
 * these structs must be added here too, or it is left out.
 */
#include "platform/services/GameServerTypes.h"

#include "support/Json.h"

namespace torvik {

TORVIK_JSON_FIELDS(User, id, username, metadata);
TORVIK_JSON_FIELDS(LeaderboardRecord, leaderboardId, ownerId, username, score, rank, metadata, expiryTime);
TORVIK_JSON_FIELDS(LeaderboardPage, records, ownerRecords);
TORVIK_JSON_FIELDS(MatchmakerRequest, query, properties);
TORVIK_JSON_FIELDS(JoinedMatch, id, presences);
TORVIK_JSON_FIELDS(MatchmakerMatched, ticket, matchId);
TORVIK_JSON_FIELDS(MatchPresence, matchId, joins, leaves);
TORVIK_JSON_FIELDS(MatchMessage, matchId, opCode, body);

}  // namespace torvik
