// The game server's requests: sign-in, accounts, remote procedures and leaderboards. Everything but signing
// in acts for the holder of the request's token, so a player can write only their own record.
#pragma once

#include <optional>
#include <string>

#include "backend/SignUpRation.h"
#include "backend/accounts/Accounts.h"
#include "backend/accounts/Leaderboards.h"
#include "backend/accounts/Sessions.h"
#include "support/JsonFwd.h"
#include "support/net/WebService.h"

namespace torvik::backend {

class BattleDealer;
class LiveHub;

class GameApi {
public:
    // With `rivals`, bots fill the boards.
    GameApi(Database& database, Chance& chance, BattleDealer& dealer, LiveHub& hub, const Clock& clock,
            int signUpsPerHour, const std::optional<RivalShape>& rivals = std::nullopt);

    // From the query, for the one route that takes it.
    struct Called {
        std::string name;
        std::string once;  // repeats the first answer, when given
    };

    Json Handle(const std::string& route, const Called& procedure, const HttpRequest& request);
    void OpenSocket(const HttpRequest& request, SocketPeer& peer);

private:
    Json Answer(const std::string& route, const Called& procedure, const HttpRequest& request);
    Json Call(const Account& caller, const Called& procedure, const Json& payload);
    // A new account is made only within the caller's ration.
    Json SignIn(const SignInRequest& request, const std::string& caller);
    Json FindUsers(const UsersRequest& request);

    Database& database_;
    BattleDealer& dealer_;
    LiveHub& hub_;
    const Clock& clock_;
    SignUpRation signUps_;
    Accounts accounts_;
    Sessions sessions_;
    Leaderboards leaderboards_;
};

}  // namespace torvik::backend
