// What the remote configuration says: which cloud files this player gets, and two small sets of switches.
#pragma once

#include <string>

#include "support/JsonFwd.h"

namespace torvik {

struct RemoteValues;

// File names, without their folders.
struct ExperimentConfigSetStruct {
    std::string journey;
    std::string journeyEasy;
    std::string journeyMedium;
    std::string journeyHard;
    std::string economy;
    std::string iapConfig;
    std::string features;
    std::string milestone;
    std::string booster;
};
TORVIK_JSON_RECORD(ExperimentConfigSetStruct);

struct FeConfig {
    int adFrequency = 1;
    int showAdMinMatchCount = 2;
    int mmTime = 5;
    bool expertiseEnabled = true;
};
TORVIK_JSON_RECORD(FeConfig);

struct DevConfig {
    bool crashlyticsLogsEnabled = true;
};
TORVIK_JSON_RECORD(DevConfig);

struct RemoteSettings {
    // A file that the experiment does not name comes from its own key. Throws, naming the key, for a value
    // that does not parse.
    static RemoteSettings From(const RemoteValues& values);

    ExperimentConfigSetStruct files;
    FeConfig feConfig;
    DevConfig devConfig;
};

}  // namespace torvik
