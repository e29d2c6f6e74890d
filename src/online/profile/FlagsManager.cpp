/*
 * Builds the table of flags once from the country list, keyed by three-letter code, and serves
 * lookups from a shared object.
 */
#include "online/profile/FlagsManager.h"

#include "engine/base/ProcessState.h"
#include "support/Countries.h"
#include "support/Text.h"

namespace torvik::ProfileUtils {
namespace {

// A flag emoji is the country's two-letter code, spelt in regional indicator symbols.
Emoji FlagOf(std::string_view alpha2) {
    Emoji flag;
    for (const char letter : alpha2) {
        std::string symbol = "🇦";
        // Only the last UTF-8 byte differs between these symbols: A ends in 0xA6 and Z in 0xBF, so
        // adding 0 to 25 never carries. The letters must be capitals.
        symbol.back() = static_cast<char>(symbol.back() + (letter - 'A'));
        flag.text += symbol;
    }
    return flag;
}

}  // namespace

FlagsObject::FlagsObject() : defaultFlag(Drawing{"flag"}) {
    for (const Country& country : AllCountries()) allFlags_.emplace(country.alpha3, FlagOf(country.alpha2));
}

Sprite FlagsObject::GetSpriteForCountry(std::string_view country) const {
    const auto found = allFlags_.find(text::ToUpper(country));
    return found == allFlags_.end() ? defaultFlag : found->second;
}

const FlagsObject& FlagsManager::obj() {
    return ProcessState<FlagsObject>();
}

}  // namespace torvik::ProfileUtils
