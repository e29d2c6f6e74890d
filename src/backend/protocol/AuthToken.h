// The form of an access token: "<expiry in Unix seconds>.<user name>.<secret>". The first two parts let a
// game restore its session without asking. The server believes neither: it knows a token only by its hash.
#pragma once

#include <string>
#include <string_view>

#include "backend/protocol/Api.h"
#include "platform/services/GameServerTypes.h"

namespace torvik::backend {

std::string WriteAuthToken(UtcTime expiresAt, std::string_view username, std::string_view secret);

// Tokens of any other form give an empty session, which has expired.
Session ReadSession(const TokenPair& tokens);

}  // namespace torvik::backend
