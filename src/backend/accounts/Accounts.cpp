/*
 * Keeps the players' accounts: which device signs in to which, what each player is called and what
 * the game stores about them. Devices are known by hashes, and each name has two keys in
 * name_keys, so that names which share a key count as the same. Accounts are read through
 * FindWhere and new ones come from Make. Only the constructor calls Atomically itself; the several
 * statements of the other methods hold together because GameApi::Handle runs them inside its own
 * call.
 */
#include "backend/accounts/Accounts.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/Chance.h"
#include "backend/Refusal.h"
#include "backend/accounts/Database.h"
#include "backend/accounts/Week.h"
#include "backend/protocol/Leagues.h"
#include "backend/protocol/Names.h"
#include "support/Json.h"
#include "support/Utf8.h"

namespace torvik::backend {
namespace {

constexpr std::string_view kGivenNamePrefix = "PLYR";
// After the digits are nearly all taken. No vowels, so that no word is spelt, and nothing that a digit
// looks like.
constexpr std::string_view kGivenNameSigns = "0123456789BCDFGHJKMNPQRTVWXZ";
// With the 28 signs above, five places give 28^5, about 17.2 million names, against 100,000 from
// digits alone.
constexpr int kGivenNameSignCount = 5;

// Refuses control characters, both those below the space and 0x7F to 0x9F, and the replacement
// character U+FFFD. The loop has no step of its own: utf8::Next moves `at` forward. Empty text
// passes.
bool IsPrintable(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = utf8::Next(text, at);
        if (c < U' ' || (c >= 0x7F && c < 0xA0) || c == 0xFFFD) return false;
    }
    return true;
}

bool IsWithinBounds(const SelfMetaData& metadata) {
    constexpr std::size_t kMaxTextBytes = 32;
    // Other players' games calculate with this.
    constexpr int kMaxArena = 999;
    const auto isShort = [](const std::string& text) {
        return text.size() <= kMaxTextBytes && IsPrintable(text);
    };
    // One minimum checks six counters at once: -1 is still accepted in any of them, -2 in any one
    // refuses the lot. Only the arena and the trophies have an upper limit as well.
    const int lowest =
        std::min({metadata.economy.coin, metadata.economy.trophy, metadata.inventory.hint,
                  metadata.inventory.retry, metadata.inventory.extraTime, metadata.progress.arena});
    return isShort(metadata.profile.dp) && isShort(metadata.profile.country) && lowest >= -1 &&
           metadata.progress.arena <= kMaxArena && metadata.economy.trophy <= kMaxTrophies;
}

void RequireDeviceId(const std::string& id) {
    Require(id.size() >= 8 && id.size() <= 128, HttpStatus::kBadRequest,
            "A device id is 8 to 128 bytes long");
}

// Kept apart from the plain hash that the ids from before secrets were stored under, so that such an id can
// only ever be moved, never signed in with.
std::string SecretHash(const std::string& secret) {
    return Fingerprint("device secret\n" + secret);
}

// Joins each account with the state table for the current week, which relies on state holding
// exactly one row: with none, no account would be found. The text ends in WHERE, so a condition
// must follow.
constexpr const char* kSelectAccounts =
    "SELECT number, id, username, metadata, league, week FROM accounts, state WHERE ";

// Gives the first matching row, or nothing. The condition becomes part of the SQL, so it must be
// fixed text from this code; whatever comes from a request goes into `values`, which are bound.
template <class... Values>
std::optional<Account> FindWhere(Database& database, const std::string& condition, const Values&... values) {
    SQLite::Statement row = database.Query((kSelectAccounts + condition).c_str(), values...);
    if (!row.executeStep()) return std::nullopt;

    Account account{.number = row.getColumn(0).getInt64(),
                    .id = row.getColumn(1).getString(),
                    .username = row.getColumn(2).getString(),
                    .metadata = ParseJson(row.getColumn(3).getString()).get<SelfMetaData>(),
                    .league = row.getColumn(4).getUInt()};
    // The tournament is worked out from the account's league and the current week rather than read
    // from the stored metadata. Its end is an int, so a later time is held at INT32_MAX instead of
    // wrapping to a negative one.
    const auto weekEnd = EndOfWeek(row.getColumn(5).getInt64()).time_since_epoch().count();
    account.metadata.tournament = {std::string(kLeagues.at(account.league).id),
                                   static_cast<int>(std::min<std::int64_t>(weekEnd, INT32_MAX))};
    return account;
}

// The column name is formatted into the SQL, so callers pass literals such as "id", never input.
template <class Value>
std::optional<Account> FindBy(Database& database, const char* column, const Value& value) {
    return FindWhere(database, fmt::format("{} = ?", column), value);
}

// When no key matches, the subquery is NULL, which equals no number, and the result is empty.
std::optional<Account> FindByKeys(Database& database, const names::Name& name) {
    return FindWhere(database, "number = (SELECT account FROM name_keys WHERE key IN (?, ?) LIMIT 1)",
                     name.keys[0], name.keys[1]);
}

// 0 when nobody but `self` has a name that looks like it.
std::int64_t HolderOf(Database& database, const names::Name& name, std::int64_t self = 0) {
    // Leaving `self` at 0 leaves nobody out, as long as no account has the number 0.
    return database.Number("SELECT account FROM name_keys WHERE key IN (?, ?) AND account != ? LIMIT 1",
                           name.keys[0], name.keys[1], self);
}

// Writes the draw in base signs.size(), lowest place first. With 28 signs a draw of 30 gives 30 %
// 28 = 2, then 30 / 28 = 1, then zeros: PLYR21000.
std::string GivenName(std::uint64_t draw, std::string_view signs) {
    std::string name(kGivenNamePrefix);
    for (int i = 0; i < kGivenNameSignCount; ++i, draw /= signs.size()) name += signs[draw % signs.size()];
    return name;
}

}  // namespace

User Account::AsUser() const {
    return {id, username, DumpJson(metadata)};
}

// A name that names::Read cannot read is dropped from the others' list. Keys are filled in here,
// before any request can search by them.
Accounts::Accounts(Database& database, Chance& chance, const std::vector<std::string>& othersNames)
    : database_(database), chance_(chance) {
    for (const std::string& name : othersNames) {
        if (const std::optional<names::Name> read = names::Read(name))
            othersNames_.push_back({name, read->keys});
    }
    database_.Atomically([this] { KeyEveryName(); });
}

// The order matters: a known secret signs in at no cost, a former id is refused before the ration
// is touched, and beforeMaking can still throw while nothing has been written.
Account Accounts::ForDevice(const std::string& secret, const std::function<void()>& beforeMaking) {
    RequireDeviceId(secret);
    if (auto account = FindBy(database_, "device_hash", SecretHash(secret))) return *account;
    Require(!IsFormerId(secret), HttpStatus::kForbidden,
            "This device id no longer signs in: the game moves its account to a secret of its own");
    beforeMaking();
    return Make(SecretHash(secret));
}

Accounts::Moved Accounts::MoveDevice(const std::string& formerId, const std::string& secret,
                                     const std::function<void()>& beforeMaking) {
    RequireDeviceId(secret);
    Require(formerId != secret, HttpStatus::kBadRequest, "A secret cannot be the id that it replaces");
    // A repeat, from a game that was stopped before the answer came.
    if (auto account = FindBy(database_, "device_hash", SecretHash(secret))) return {*account};

    // Former ids are stored under the plain hash, secrets under SecretHash, so the move replaces
    // one kind with the other. The old hash then goes to moved_devices: no account carries it any
    // more, and without that record the id would look like one never seen and be given a new
    // account.
    const std::string formerHash = Fingerprint(formerId);
    if (auto account = FindBy(database_, "device_hash", formerHash)) {
        database_.Run("UPDATE accounts SET device_hash = ? WHERE number = ?", SecretHash(secret),
                      account->number);
        database_.Run("INSERT OR IGNORE INTO moved_devices VALUES(?)", formerHash);
        return {*account, true};
    }
    // The search above found no account with this id, so only moved_devices can make this check
    // fail. An id that was never known passes and gets a new account.
    Require(!IsFormerId(formerId), HttpStatus::kUnauthorized, "That device id has already been moved");
    beforeMaking();
    return {Make(SecretHash(secret))};
}

// Looks in two places: accounts that still wait to be moved, and ids whose account has moved
// already.
bool Accounts::IsFormerId(const std::string& id) {
    const std::string hash = Fingerprint(id);
    return database_.Number("SELECT count(*) FROM accounts WHERE device_hash = ?", hash) > 0 ||
           database_.Number("SELECT count(*) FROM moved_devices WHERE device_hash = ?", hash) > 0;
}

Account Accounts::Make(const std::string& secretHash) {
    // An empty avatar tells the game to keep the one it has.
    const SelfMetaData metadata{.profile = {}};
    const std::string id = chance_.Hex(16);
    const std::string username = FreshName();
    database_.Run("INSERT INTO accounts(id, device_hash, username, metadata) VALUES(?, ?, ?, ?)", id,
                  secretHash, username, DumpJson(metadata));
    // The insert gives the account its number, which the name's keys need, so it is read back
    // before KeepName. Reading the username cannot fail, because FreshName returns only names that
    // IsFree could read.
    const Account account = FindById(id).value();
    KeepName(account, names::Read(username).value());
    return account;
}

// Five digits fill a name's nine characters. Once those are nearly all taken, consonants join them, so
// that a given name never grows longer.
std::string Accounts::FreshName() {
    // Twenty tries rarely fail while there is room: with half of the digit names taken, all twenty
    // miss about once in a million, but with 99 in 100 taken they miss about four times in five. A
    // draw of 42 gives PLYR00042.
    constexpr int kTriesEach = 20;
    for (int i = 0; i < kTriesEach; ++i) {
        std::string name = fmt::format("{}{:05}", kGivenNamePrefix, chance_.Number() % 100'000);
        if (IsFree(name)) return name;
    }
    for (int i = 0; i < kTriesEach; ++i) {
        std::string name = GivenName(chance_.Number(), kGivenNameSigns);
        if (IsFree(name)) return name;
    }
    throw Refusal(HttpStatus::kServiceUnavailable, "There are no names left for new players");
}

// The username is compared as well as the keys because, while KeyEveryName runs, accounts further
// down its list have a name but no keys yet.
bool Accounts::IsFree(const std::string& username) {
    const std::optional<names::Name> name = names::Read(username);
    return name && database_.Number("SELECT count(*) FROM accounts WHERE username = ?", name->stored) == 0 &&
           HolderOf(database_, *name) == 0;
}

// Callers have already made sure that the name is free. The old keys go first, which frees the old
// name for others and lets the new one reuse a key of it. OR IGNORE passes over a key that is
// already there, as when both keys of a name are equal.
void Accounts::KeepName(const Account& account, const names::Name& name) {
    database_.Run("UPDATE accounts SET username = ? WHERE number = ?", name.stored, account.number);
    database_.Run("DELETE FROM name_keys WHERE account = ?", account.number);
    for (const std::string& key : name.keys) {
        database_.Run("INSERT OR IGNORE INTO name_keys(key, account) VALUES(?, ?)", key, account.number);
    }
}

// Names from before they were checked as they are now. One that is no name, or looks like one taken
// earlier, is given a fresh one.
// There may be many, so each statement is made once.
void Accounts::KeyEveryName() {
    std::vector<std::pair<std::int64_t, std::string>> unkeyed;
    {
        // Read to the end before anything is changed, since the loop below writes to both tables
        // that this query reads. The order decides who keeps a name: if accounts 3 and 7 look
        // alike, 3 keeps it and 7 gets a fresh one.
        SQLite::Statement rows = database_.Query(
            "SELECT number, username FROM accounts WHERE number NOT IN (SELECT account FROM name_keys) "
            "ORDER BY number");
        while (rows.executeStep())
            unkeyed.emplace_back(rows.getColumn(0).getInt64(), rows.getColumn(1).getString());
    }
    if (unkeyed.empty()) return;
    SQLite::Statement holder = database_.Query("SELECT 1 FROM name_keys WHERE key IN (?, ?)");
    SQLite::Statement keep = database_.Query("INSERT OR IGNORE INTO name_keys(key, account) VALUES(?, ?)");
    // A statement that has been stepped must be reset before SQLite lets new values be bound to
    // it.
    const auto isTaken = [&holder](const names::Name& name) {
        holder.reset();
        holder.bind(1, name.keys[0]);
        holder.bind(2, name.keys[1]);
        return holder.executeStep();
    };
    for (const auto& [number, username] : unkeyed) {
        std::optional<names::Name> name = names::Read(username);
        if (!name || isTaken(*name)) {
            name = names::Read(FreshName());
            database_.Run("UPDATE accounts SET username = ? WHERE number = ?", name->stored, number);
        }
        // Stored within the loop, so that the names still to come are checked against this one
        // too.
        for (const std::string& key : name->keys) {
            keep.reset();
            keep.bind(1, key);
            keep.bind(2, number);
            keep.exec();
        }
    }
}

// The number must belong to an account. Otherwise value() throws, which the backend answers with a
// 500 rather than a refusal.
Account Accounts::Get(std::int64_t number) {
    return FindBy(database_, "number", number).value();
}

std::optional<Account> Accounts::FindById(const std::string& id) {
    return FindBy(database_, "id", id);
}

// Matches by key, so the account found may spell its name differently from what was asked.
std::optional<Account> Accounts::FindByName(const std::string& username) {
    const std::optional<names::Name> name = names::Read(username);
    return name ? FindByKeys(database_, *name) : std::nullopt;
}

std::optional<std::string> Accounts::OthersNameLike(const std::string& username) const {
    const std::optional<names::Name> name = names::Read(username);
    if (!name) return std::nullopt;
    for (const auto& [others, keys] : othersNames_) {
        // One shared key is enough. The result is the name as it was configured, not as the caller
        // typed it.
        if (std::ranges::find_first_of(name->keys, keys) != name->keys.end()) return others;
    }
    return std::nullopt;
}

bool Accounts::Rename(const Account& account, const std::string& username) {
    const std::optional<names::Name> name = names::Read(username);
    if (!name || names::IsGiven(*name) || OthersNameLike(username)) return false;
    // The player's own account is left out of both checks, so a new spelling of the present name
    // is allowed.
    const bool isTaken = HolderOf(database_, *name, account.number) != 0 ||
                         database_.Number("SELECT count(*) FROM accounts WHERE username = ? AND number != ?",
                                          name->stored, account.number) > 0;
    if (isTaken) return false;
    KeepName(account, *name);
    return true;
}

void Accounts::SetMetadata(const Account& account, const SelfMetaData& metadata) {
    Require(IsWithinBounds(metadata), HttpStatus::kBadRequest, "The metadata is out of bounds");
    SelfMetaData stored = metadata;
    // Cleared because FindWhere fills it in anew on each read; what the game sends for it is never
    // kept.
    stored.tournament = {};
    database_.Run("UPDATE accounts SET metadata = ? WHERE number = ?", DumpJson(stored), account.number);
}

}  // namespace torvik::backend
