/*
 * Gives a login two random tokens and keeps one table row for the pair: both fingerprints, the
 * account and the time of issue. Check and Redeem go through Find, which looks a token up by
 * fingerprint and reckons its life from that time. Deleting the row ends both tokens at once.
 */
#include "backend/accounts/Sessions.h"

#include "backend/Chance.h"
#include "backend/Refusal.h"
#include "backend/accounts/Accounts.h"
#include "backend/accounts/Database.h"
#include "backend/protocol/AuthToken.h"

namespace torvik::backend {

TokenPair Sessions::Begin(const Account& account) {
    constexpr std::size_t kSecretBytes = 32;
    constexpr int kSessionsKept = 8;
    const UtcTime now = clock_.Now();
    TokenPair tokens{WriteAuthToken(now + kAccessLife, account.username, chance_.Hex(kSecretBytes)),
                     chance_.Hex(kSecretBytes)};
    database_.Run("INSERT INTO sessions VALUES(?, ?, ?, ?)", Fingerprint(tokens.authToken),
                  Fingerprint(tokens.refreshToken), account.number, now.time_since_epoch().count());
    // Keeps the account's eight newest rows: rows are skipped from the highest rowid down, and
    // LIMIT -1 puts no bound on the rest, so a ninth login ends the first session.
    database_.Run(
        "DELETE FROM sessions WHERE rowid IN "
        "(SELECT rowid FROM sessions WHERE account = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
        account.number, kSessionsKept);
    return tokens;
}

Sessions::Holder Sessions::Check(const std::string& authToken) {
    return Find("SELECT account, issued FROM sessions WHERE auth_hash = ?", authToken, kAccessLife);
}

Sessions::Holder Sessions::Redeem(const std::string& refreshToken) {
    const Holder holder =
        Find("SELECT account, issued FROM sessions WHERE refresh_hash = ?", refreshToken, kRefreshLife);
    // Find throws for an unknown or expired token, so this runs only after a good one. The access
    // token of the same row stops working too.
    database_.Run("DELETE FROM sessions WHERE refresh_hash = ?", Fingerprint(refreshToken));
    return holder;
}

void Sessions::EndAll(const Account& account) {
    database_.Run("DELETE FROM sessions WHERE account = ?", account.number);
}

Sessions::Holder Sessions::Find(const char* sql, const std::string& token, TimeSpan life) {
    SQLite::Statement row = database_.Query(sql, Fingerprint(token));
    Require(row.executeStep(), HttpStatus::kUnauthorized, "The session is not known");
    // The row holds only the issue time, so one row expires after 30 days for Check and after 90
    // for Redeem.
    const Holder holder{row.getColumn(0).getInt64(), UtcTime(TimeSpan(row.getColumn(1).getInt64())) + life};
    Require(clock_.Now() < holder.expiresAt, HttpStatus::kUnauthorized, "The session has expired");
    return holder;
}

}  // namespace torvik::backend
