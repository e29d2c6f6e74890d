// The players' accounts: one for each device, with a unique name and a metadata record.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/protocol/SelfMetaData.h"
#include "platform/services/GameServerTypes.h"

namespace torvik::backend {

namespace names {
struct Name;
}
class Chance;
class Database;

// Other players' games calculate with trophies, and with the league scores made of them.
inline constexpr int kMaxTrophies = 1'000'000'000;

struct Account {
    std::int64_t number = 0;  // never leaves the backend
    std::string id;
    std::string username;
    SelfMetaData metadata;
    std::size_t league = 0;  // position in kLeagues

    User AsUser() const;
};

class Accounts {
public:
    // `othersNames` belong to those who stand in for players, and no player may take them.
    Accounts(Database& database, Chance& chance, const std::vector<std::string>& othersNames = {});

    // Makes the account on the device's first visit. Refuses an id from before devices had secrets.
    // `beforeMaking` may refuse a new account by throwing.
    Account ForDevice(const std::string& secret, const std::function<void()>& beforeMaking = [] {});
    // Moves the account of an id from before secrets to the device's secret, once: after that the id is
    // refused. Asked again with the same secret, it signs in as before. An id that nobody had makes a new
    // account.
    struct Moved {
        Account account;
        bool isMoved = false;
    };
    Moved MoveDevice(
        const std::string& formerId, const std::string& secret,
        const std::function<void()>& beforeMaking = [] {});
    Account Get(std::int64_t number);
    std::optional<Account> FindById(const std::string& id);
    std::optional<Account> FindByName(const std::string& username);
    // Which of the others' names `username` is or looks like.
    std::optional<std::string> OthersNameLike(const std::string& username) const;

    // False when the name, or one that looks like it, is taken or is one of the others', or when it is not
    // allowed (see Names.h).
    bool Rename(const Account& account, const std::string& username);
    // Refuses a record that is out of bounds. The league in it is ignored.
    void SetMetadata(const Account& account, const SelfMetaData& metadata);

private:
    Account Make(const std::string& secretHash);
    bool IsFormerId(const std::string& id);
    std::string FreshName();
    bool IsFree(const std::string& username);
    void KeepName(const Account& account, const names::Name& name);
    void KeyEveryName();

    struct OthersName {
        std::string name;
        std::array<std::string, 2> keys;
    };

    Database& database_;
    Chance& chance_;
    std::vector<OthersName> othersNames_;
};

}  // namespace torvik::backend
