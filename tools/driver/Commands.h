// The driver's line protocol, which docs/driver.md describes.
#pragma once

#include <string_view>

#include "support/JsonFwd.h"

namespace torvik {

class Driver;

// Carries out one line. A line that is wrong, or cannot be done, gets "ok": false and an "error".
Json Execute(Driver& driver, std::string_view line);

}  // namespace torvik
