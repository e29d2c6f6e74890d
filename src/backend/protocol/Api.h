// What the backend and its client agree on beneath the game's own records: ports, routes, and the frames that
// pass over the realtime socket. docs/backend.md describes them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "support/JsonFwd.h"

namespace torvik::backend {

namespace Port {
inline constexpr std::uint16_t kGame = 7434;
inline constexpr std::uint16_t kLookUp = 4000;  // time and country
inline constexpr std::uint16_t kChess = 3000;
inline constexpr std::array kAll{kGame, kLookUp, kChess};
}  // namespace Port

// On the game port.
namespace Route {
inline constexpr const char* kHealth = "/health";
inline constexpr const char* kRemoteConfig = "/config";
inline constexpr const char* kFile = "/file";
inline constexpr const char* kSignIn = "/sign-in";
inline constexpr const char* kRefresh = "/refresh";
inline constexpr const char* kAccount = "/account";
inline constexpr const char* kUsers = "/users";
inline constexpr const char* kProcedure = "/procedure";
inline constexpr const char* kLeaderboard = "/leaderboard";
inline constexpr const char* kSocket = "/socket";
}  // namespace Route

// `deviceId` is the device's secret. `formerDeviceId`, when given, is the id that the device signed in with
// before it had one: its account moves to the secret, once.
struct SignInRequest {
    std::string deviceId;
    std::string formerDeviceId;
};
TORVIK_JSON_RECORD(SignInRequest);

struct TokenPair {
    std::string authToken;
    std::string refreshToken;
};
TORVIK_JSON_RECORD(TokenPair);

struct UsersRequest {
    std::vector<std::string> ids;
    std::vector<std::string> usernames;
};
TORVIK_JSON_RECORD(UsersRequest);

struct LeaderboardRequest {
    std::string leaderboardId;
    std::vector<std::string> ownerIds;
    int limit = 0;
};
TORVIK_JSON_RECORD(LeaderboardRequest);

// A frame is {"type", "data"}. One that wants an answer adds a "call" number, which the answer repeats.
namespace Frame {
// To the server.
inline constexpr const char* kStatus = "status";
inline constexpr const char* kAddTicket = "addTicket";
inline constexpr const char* kRemoveTicket = "removeTicket";
inline constexpr const char* kJoin = "join";
inline constexpr const char* kLeave = "leave";
// Both ways.
inline constexpr const char* kMessage = "message";
// To the client.
inline constexpr const char* kAnswer = "answer";
inline constexpr const char* kRefusal = "refusal";  // data: {"status", "message"}
inline constexpr const char* kMatched = "matched";
inline constexpr const char* kPresence = "presence";

std::string Write(const char* type, const Json& data, int call = 0);
}  // namespace Frame

}  // namespace torvik::backend
