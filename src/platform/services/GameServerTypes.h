// The values that pass between the game and its game server.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/Clock.h"
#include "support/JsonFwd.h"

namespace torvik {

struct Session {
    std::string authToken;
    std::string refreshToken;
    std::string username;  // as it was when the session began
    UtcTime expiresAt{};

    bool HasExpired(UtcTime moment) const { return moment >= expiresAt; }
};

// An account: the player's own or somebody else's.
struct User {
    std::string id;
    std::string username;  // upper case
    std::string metadata;  // JSON text
};
TORVIK_JSON_RECORD(User);

struct LeaderboardRecord {
    std::string leaderboardId;
    std::string ownerId;
    std::string username;
    std::string score;
    std::string rank;
    std::string metadata;    // JSON text
    std::string expiryTime;  // "2031-03-17T00:00:00Z", or empty on a board that never ends
};
TORVIK_JSON_RECORD(LeaderboardRecord);

struct LeaderboardPage {
    std::vector<LeaderboardRecord> records;       // the best, in order
    std::vector<LeaderboardRecord> ownerRecords;  // those asked for by id, wherever they stand
};
TORVIK_JSON_RECORD(LeaderboardPage);

// A search for one opponent.
struct MatchmakerRequest {
    std::string query;  // "+properties.arena:2 properties.elo:>=990^3": + is required, ^ weighs a wish
    std::map<std::string, double> properties;
};
TORVIK_JSON_RECORD(MatchmakerRequest);

struct JoinedMatch {
    std::string id;
    std::vector<std::string> presences;  // ids of the users in it, the player's own among them
};
TORVIK_JSON_RECORD(JoinedMatch);

// The matchmaker found an opponent; both players now join the match.
struct MatchmakerMatched {
    std::string ticket;
    std::string matchId;
};
TORVIK_JSON_RECORD(MatchmakerMatched);

struct MatchPresence {
    std::string matchId;
    std::vector<std::string> joins;  // user ids
    std::vector<std::string> leaves;
};
TORVIK_JSON_RECORD(MatchPresence);

// One message within a match.
struct MatchMessage {
    std::string matchId;
    int opCode = 0;
    std::string body;
};
TORVIK_JSON_RECORD(MatchMessage);

}  // namespace torvik
