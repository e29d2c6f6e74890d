/*
 * Builds the JSON answers for the current time and for the country of a locale. Neither keeps any
 * state, and a locale without a known country gives a default Country, not an error.
 */
#include "backend/content/LookUps.h"

#include <date/date.h>

#include <algorithm>

#include "support/Countries.h"
#include "support/Json.h"

namespace torvik::backend {
namespace {

Country FindCountry(std::string_view locale) {
    const std::size_t separator = locale.find_first_of("_-");
    if (separator == std::string_view::npos) return {};
    // Takes two characters after the separator, so "pt_BR" looks for "BR".
    const auto found = std::ranges::find(AllCountries(), locale.substr(separator + 1, 2), &Country::alpha2);
    return found == AllCountries().end() ? Country{} : *found;
}

}  // namespace

Json CurrentTime(const Clock& clock) {
    const auto now = std::chrono::floor<std::chrono::seconds>(clock.Now());
    // The offset is added to the time point itself, so this is only good for printing, without the
    // "Z".
    const auto local = std::chrono::floor<std::chrono::seconds>(now + clock.UtcOffset());
    return {{"utc", date::format("%FT%TZ", now)},
            {"local", date::format("%FT%T", local)},
            {"utc_timestamp", std::to_string(now.time_since_epoch().count())}};
}

Json CountryOfLocale(std::string_view locale) {
    const Country country = FindCountry(locale);
    return {{"country", country.alpha2}, {"country_code_iso3", country.alpha3}};
}

}  // namespace torvik::backend
