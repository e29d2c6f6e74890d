// The players' accounts: one for each device, with a unique name and a metadata record.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "backend/protocol/SelfMetaData.h"
#include "platform/services/GameServerTypes.h"

namespace torvik::backend {

class Chance;
class Database;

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
    Accounts(Database& database, Chance& chance) : database_(database), chance_(chance) {}

    // Makes the account on the device's first visit, unless `beforeMaking` refuses that by throwing.
    Account ForDevice(const std::string& deviceId, const std::function<void()>& beforeMaking = [] {});
    Account Get(std::int64_t number);
    std::optional<Account> FindById(const std::string& id);
    std::optional<Account> FindByName(const std::string& username);

    // False when the name is taken or not allowed.
    bool Rename(const Account& account, const std::string& username);
    // Refuses a record that is out of bounds. The league in it is ignored.
    void SetMetadata(const Account& account, const SelfMetaData& metadata);

private:
    std::string FreshName();

    Database& database_;
    Chance& chance_;
};

}  // namespace torvik::backend
