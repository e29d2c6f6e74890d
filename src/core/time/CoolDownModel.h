// One cooldown as the configuration files give it: its name and its length.
#pragma once

#include <string>

#include "support/Clock.h"
#include "support/JsonFwd.h"

namespace torvik {

struct CoolDownModel {
    TimeSpan timespan() const;
    // The whole length too: the record does not know when it was last used.
    TimeSpan timeRemaining() const { return timespan(); }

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
