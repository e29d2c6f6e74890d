// The small record that the game server keeps with each account, and shows to other players. A count of -1 is
// one that the server has not been told yet.
#pragma once

#include <string>

#include "support/JsonFwd.h"

namespace torvik {

struct Metadata_Profile {
    std::string dp;       // avatar id
    std::string country;  // ISO 3166 alpha-3

    bool operator==(const Metadata_Profile&) const = default;
};

struct Metadata_Economy {
    int coin = -1;
    int trophy = -1;

    bool operator==(const Metadata_Economy&) const = default;
};

struct Metadata_Inventory {
    int hint = -1;
    int retry = -1;
    int extraTime = -1;

    bool operator==(const Metadata_Inventory&) const = default;
};

struct SelfMetaData {
    struct Progress {
        int arena = -1;

        bool operator==(const Progress&) const = default;
    };

    // The server's to set: it ignores what a game sends here.
    struct Tournament {
        std::string id = "Bronze";
        int expiryTime = -1;

        bool operator==(const Tournament&) const = default;
    };

    Metadata_Profile profile{"Default", "Default"};
    Metadata_Economy economy;
    Metadata_Inventory inventory;
    Progress progress;
    Tournament tournament;

    bool operator==(const SelfMetaData&) const = default;
};
TORVIK_JSON_RECORD(Metadata_Profile);
TORVIK_JSON_RECORD(Metadata_Economy);
TORVIK_JSON_RECORD(Metadata_Inventory);
TORVIK_JSON_RECORD(SelfMetaData::Progress);
TORVIK_JSON_RECORD(SelfMetaData::Tournament);
TORVIK_JSON_RECORD(SelfMetaData);

}  // namespace torvik
