// The game server's calls: sign-in, accounts, remote procedures and leaderboards. Each gives up after 5
// seconds; a failure rejects the future with a ServiceError.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/GameServerTypes.h"
#include "platform/services/RealtimeSocket.h"
#include "platform/services/ServiceError.h"
#include "support/Future.h"

namespace torvik {

class GameServerClient {
public:
    virtual ~GameServerClient() = default;

    // Signs in to the device's account, which is made on its first visit. The id is the device's secret, 8 to
    // 128 bytes long.
    virtual Future<Session> AuthenticateDevice(const std::string& deviceId) = 0;
    // The same, moving the account that `formerDeviceId` signed in to before devices had secrets. It can be
    // asked again with the same two until it is answered; after that the former id is refused.
    virtual Future<Session> MoveDevice(const std::string& formerDeviceId, const std::string& deviceId) = 0;
    // Asks nobody. Tokens that cannot be read give a session that has expired.
    virtual Session RestoreSession(const std::string& authToken, const std::string& refreshToken) const = 0;
    virtual Future<Session> RefreshSession(const Session& session) = 0;

    virtual Future<User> GetAccount(const Session& session) = 0;
    // Ids and names that nobody has are left out.
    virtual Future<std::vector<User>> GetUsers(const Session& session, const std::vector<std::string>& ids,
                                               const std::vector<std::string>& usernames) = 0;

    // Answers with the reply's JSON text.
    virtual Future<std::string> Rpc(const Session& session, const std::string& procedure,
                                    const std::string& payload) = 0;
    // The same, for a procedure that must act once: asked again with the same `once`, the server repeats its
    // first answer, so that a call whose answer was lost can be made again.
    virtual Future<std::string> RpcOnce(const Session& session, const std::string& procedure,
                                        const std::string& payload, const std::string& once) = 0;

    // `leaderboardId` is "world" or a weekly league.
    virtual Future<LeaderboardPage> ListLeaderboard(const Session& session, const std::string& leaderboardId,
                                                    const std::vector<std::string>& ownerIds, int limit) = 0;

    // Not yet connected.
    virtual std::unique_ptr<RealtimeSocket> NewSocket() = 0;
};

}  // namespace torvik
