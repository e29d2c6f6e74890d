/*
 * Holds the JSON field lists of the request records and builds the text of socket frames.
 */
#include "backend/protocol/Api.h"

#include "support/Json.h"

namespace torvik::backend {

TORVIK_JSON_FIELDS(SignInRequest, deviceId, formerDeviceId);
TORVIK_JSON_FIELDS(TokenPair, authToken, refreshToken);
TORVIK_JSON_FIELDS(UsersRequest, ids, usernames);
TORVIK_JSON_FIELDS(LeaderboardRequest, leaderboardId, ownerIds, limit);

std::string Frame::Write(const char* type, const Json& data, int call) {
    Json frame{{"type", type}, {"data", data}};
    // 0 stands for no call, so it cannot serve as a call number.
    if (call != 0) frame["call"] = call;
    return DumpJson(frame);
}

}  // namespace torvik::backend
