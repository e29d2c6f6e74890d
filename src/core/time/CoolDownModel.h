// One cooldown as the configuration files give it: its name and its length.
#pragma once

#include <string>

#include "support/Clock.h"
#include "support/JsonFwd.h"

namespace torvik {

struct CoolDownModel {
    TimeSpan timespan() const;

    std::string key;
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    // Ends at local midnight, `days` dates after the use.
    bool midnightReset = false;
};
TORVIK_JSON_RECORD(CoolDownModel);

}  // namespace torvik
