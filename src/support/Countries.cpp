/*
 * Loads the country codes from the first iso-codes file that parses, and keeps them while the
 * program runs.
 */
#include "support/Countries.h"

#include <fstream>

#include "support/Json.h"
#include "support/Log.h"

namespace torvik {
namespace {

std::vector<Country> ReadCountries() {
    for (const std::string folder : {"/usr/share", "/usr/local/share"}) {
        std::ifstream file(folder + "/iso-codes/json/iso_3166-1.json");
        // With exceptions off, a missing or malformed file gives a discarded value, which contains
        // no key, so the next folder is tried.
        const Json list = Json::parse(file, nullptr, false);
        if (!list.contains("3166-1")) continue;

        std::vector<Country> countries;
        for (const Json& entry : list["3166-1"]) {
            countries.push_back({entry.value("alpha_2", ""), entry.value("alpha_3", "")});
        }
        return countries;
    }
    Log::Warning("The iso-codes package was not found: no country will be recognised");
    return {};
}

}  // namespace

const std::vector<Country>& AllCountries() {
    // An empty result is kept as well, so a failed search is not repeated.
    static const std::vector<Country> countries = ReadCountries();
    return countries;
}

}  // namespace torvik
