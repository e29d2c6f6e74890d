#include "backend/content/LookUps.h"

#include <date/date.h>

#include <fstream>

#include "support/Json.h"

namespace torvik::backend {
namespace {

// Empty on a system without the iso-codes package.
Json LoadCountries() {
    std::ifstream file("/usr/share/iso-codes/json/iso_3166-1.json");
    const Json table = Json::parse(file, nullptr, false);
    return table.is_object() ? table.value("3166-1", Json::array()) : Json::array();
}

Json FindCountry(std::string_view locale) {
    const std::size_t separator = locale.find_first_of("_-");
    if (separator == std::string_view::npos) return Json::object();
    static const Json countries = LoadCountries();
    for (const Json& country : countries) {
        if (country.value("alpha_2", "") == locale.substr(separator + 1, 2)) return country;
    }
    return Json::object();
}

}  // namespace

Json CurrentTime(const Clock& clock) {
    const auto now = std::chrono::floor<std::chrono::seconds>(clock.Now());
    const auto local = std::chrono::floor<std::chrono::seconds>(now + clock.UtcOffset());
    return {{"utc", date::format("%FT%TZ", now)},
            {"local", date::format("%FT%T", local)},
            {"utc_timestamp", std::to_string(now.time_since_epoch().count())}};
}

Json CountryOfLocale(std::string_view locale) {
    const Json country = FindCountry(locale);
    return {{"country", country.value("alpha_2", "")},
            {"country_name", country.value("name", "")},
            {"country_code_iso3", country.value("alpha_3", "")}};
}

}  // namespace torvik::backend
