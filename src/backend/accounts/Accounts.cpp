#include "backend/accounts/Accounts.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/Chance.h"
#include "backend/Refusal.h"
#include "backend/accounts/Database.h"
#include "backend/accounts/Week.h"
#include "backend/protocol/Leagues.h"
#include "support/Json.h"
#include "support/Text.h"
#include "support/Utf8.h"

namespace torvik::backend {
namespace {

constexpr std::string_view kGivenNamePrefix = "PLYR";

bool IsPrintable(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = utf8::Next(text, at);
        if (c < U' ' || (c >= 0x7F && c < 0xA0) || c == 0xFFFD) return false;
    }
    return true;
}

bool IsAllowedName(std::string_view name) {
    const std::size_t length = utf8::Length(name);
    const bool isBlank = text::Trim(name).empty();
    return length >= 4 && length <= 9 && IsPrintable(name) && !isBlank && !name.starts_with(kGivenNamePrefix);
}

bool IsWithinBounds(const SelfMetaData& metadata) {
    constexpr std::size_t kMaxTextBytes = 32;
    // Other players' games calculate with these two.
    constexpr int kMaxArena = 999;
    constexpr int kMaxTrophies = 1'000'000'000;
    const auto isShort = [](const std::string& text) {
        return text.size() <= kMaxTextBytes && IsPrintable(text);
    };
    const int lowest =
        std::min({metadata.economy.coin, metadata.economy.trophy, metadata.inventory.hint,
                  metadata.inventory.retry, metadata.inventory.extraTime, metadata.progress.arena});
    return isShort(metadata.profile.dp) && isShort(metadata.profile.country) && lowest >= -1 &&
           metadata.progress.arena <= kMaxArena && metadata.economy.trophy <= kMaxTrophies;
}

template <class Value>
std::optional<Account> FindBy(Database& database, const char* column, const Value& value) {
    const std::string sql = fmt::format(
        "SELECT number, id, username, metadata, league, week FROM accounts, state WHERE {} = ?", column);
    SQLite::Statement row = database.Query(sql.c_str(), value);
    if (!row.executeStep()) return std::nullopt;

    Account account{.number = row.getColumn(0).getInt64(),
                    .id = row.getColumn(1).getString(),
                    .username = row.getColumn(2).getString(),
                    .metadata = ParseJson(row.getColumn(3).getString()).get<SelfMetaData>(),
                    .league = row.getColumn(4).getUInt()};
    const auto weekEnd = EndOfWeek(row.getColumn(5).getInt64()).time_since_epoch().count();
    account.metadata.tournament = {std::string(kLeagues.at(account.league).id),
                                   static_cast<int>(std::min<std::int64_t>(weekEnd, INT32_MAX))};
    return account;
}

}  // namespace

User Account::AsUser() const {
    return {id, username, DumpJson(metadata)};
}

Account Accounts::ForDevice(const std::string& deviceId, const std::function<void()>& beforeMaking) {
    Require(deviceId.size() >= 8 && deviceId.size() <= 128, HttpStatus::kBadRequest,
            "A device id is 8 to 128 bytes long");
    const std::string deviceHash = Fingerprint(deviceId);
    if (auto account = FindBy(database_, "device_hash", deviceHash)) return *account;
    beforeMaking();

    // An empty avatar tells the game to keep the one it has.
    const SelfMetaData metadata{.profile = {}};
    const std::string id = chance_.Hex(16);
    database_.Run("INSERT INTO accounts(id, device_hash, username, metadata) VALUES(?, ?, ?, ?)", id,
                  deviceHash, FreshName(), DumpJson(metadata));
    return FindById(id).value();
}

// Five digits fill a name's nine characters. Only when those are nearly all taken does it get more.
std::string Accounts::FreshName() {
    constexpr int kTriesPerLength = 20;
    for (std::uint64_t range = 100'000;; range *= 10) {
        for (int i = 0; i < kTriesPerLength; ++i) {
            std::string name = fmt::format("{}{:05}", kGivenNamePrefix, chance_.Number() % range);
            if (!FindByName(name)) return name;
        }
    }
}

Account Accounts::Get(std::int64_t number) {
    return FindBy(database_, "number", number).value();
}

std::optional<Account> Accounts::FindById(const std::string& id) {
    return FindBy(database_, "id", id);
}

std::optional<Account> Accounts::FindByName(const std::string& username) {
    return FindBy(database_, "username", text::ToUpper(username));
}

bool Accounts::Rename(const Account& account, const std::string& username) {
    const std::string name = text::ToUpper(username);
    return IsAllowedName(name) && database_.Run("UPDATE OR IGNORE accounts SET username = ? WHERE number = ?",
                                                name, account.number) > 0;
}

void Accounts::SetMetadata(const Account& account, const SelfMetaData& metadata) {
    Require(IsWithinBounds(metadata), HttpStatus::kBadRequest, "The metadata is out of bounds");
    SelfMetaData stored = metadata;
    stored.tournament = {};
    database_.Run("UPDATE accounts SET metadata = ? WHERE number = ?", DumpJson(stored), account.number);
}

}  // namespace torvik::backend
