// Who a battle was played against. Its JSON is part of the stored history.
#pragma once

#include <optional>
#include <string>

#include "support/JsonFwd.h"

namespace torvik {

struct OppDetails {
    bool isBot() const { return !nakamaId || nakamaId->empty(); }

    // The account's id on the game server.
    std::optional<std::string> nakamaId;
    std::string username;
    // The avatar's id; for a bot, its name.
    std::string dp;
    int elo = 0;
    int trophy = 0;
};
TORVIK_JSON_RECORD(OppDetails);

}  // namespace torvik
