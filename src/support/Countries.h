// The world's country codes (ISO 3166-1), read from the system's iso-codes package.
#pragma once

#include <string>
#include <vector>

namespace torvik {

struct Country {
    std::string alpha2;
    std::string alpha3;
};

// Read once. Empty, with a warning, where the package is missing.
const std::vector<Country>& AllCountries();

}  // namespace torvik
