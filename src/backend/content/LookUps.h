// The time service and the country look-up.
#pragma once

#include <string_view>

#include "support/Clock.h"
#include "support/JsonFwd.h"

namespace torvik::backend {

// {"utc", "local", "utc_timestamp"}
Json CurrentTime(const Clock& clock);

// The country of a locale such as "pt_BR" or "pt-BR". Its members are empty when the locale names none.
Json CountryOfLocale(std::string_view locale);

}  // namespace torvik::backend
