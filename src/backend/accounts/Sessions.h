// Access and refresh tokens. Only their hashes are stored, and only an account's newest few.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "backend/protocol/Api.h"
#include "support/Clock.h"

namespace torvik::backend {

struct Account;
class Chance;
class Database;

class Sessions {
public:
    static constexpr std::chrono::days kAccessLife{30};
    static constexpr std::chrono::days kRefreshLife{90};

    struct Holder {
        std::int64_t account = 0;
        UtcTime expiresAt{};
    };

    Sessions(Database& database, Chance& chance, const Clock& clock)
        : database_(database), chance_(chance), clock_(clock) {}

    TokenPair Begin(const Account& account);

    // These refuse a token that is unknown or has expired.
    Holder Check(const std::string& authToken);
    // Ends the session, so a refresh token serves once.
    Holder Redeem(const std::string& refreshToken);
    // Ends every session of the account.
    void EndAll(const Account& account);

private:
    Holder Find(const char* sql, const std::string& token, TimeSpan life);

    Database& database_;
    Chance& chance_;
    const Clock& clock_;
};

}  // namespace torvik::backend
