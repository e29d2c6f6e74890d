// The player's account on the game server, as the wallet, the offers and the analytics use it. The online
// client sits above them and is one; it registers itself with DI as such.
#pragma once

#include <optional>
#include <string>

#include "backend/protocol/SelfMetaData.h"
#include "engine/scene/Component.h"
#include "platform/services/GameServerTypes.h"
#include "support/Future.h"

namespace torvik {

class AccountLink : public Component {
public:
    // Signed in.
    virtual bool isReady() const = 0;
    // Both are absent until the first sign-in has read them.
    virtual const std::optional<User>& selfAccount() const = 0;
    virtual const std::optional<SelfMetaData>& selfMetaData() const = 0;
    // In lower case.
    virtual std::string selfUsername() const = 0;

    // Each answers whether the server now holds the record.
    virtual Future<bool> RequestEconomyUpdate() = 0;
    virtual Future<bool> RequestInventoryUpdate() = 0;
};

}  // namespace torvik
