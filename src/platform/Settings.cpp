/*
 * Turns a JSON file into a Settings: the field lists tie member names to keys, and Load reads the
 * whole text before parsing it.
 */
#include "platform/Settings.h"

#include <fstream>
#include <sstream>

#include "support/Json.h"

namespace torvik {

// The nested structs come before Settings, whose conversion relies on theirs. A new member must be
// added to its list to be read.
TORVIK_JSON_FIELDS(Settings::Servers, localIp, stagingIp, prodIp, serverKey, timeHost, geolocationUrl);
TORVIK_JSON_FIELDS(Settings::Links, storePage, privacyPolicy, website, supportMail, messagingSupport,
                   firstSocialPage, secondSocialPage);
TORVIK_JSON_FIELDS(Settings::Invitations, appLink, dynamicLinkSuffix, prodDynamicLinkBase,
                   stagingDynamicLinkBase, prodApplicationId, stagingApplicationId);
TORVIK_JSON_FIELDS(Settings::EditionKeys, ironSourceAppKey, amplitudeApiKey, smartlookId, attributionTokens);
TORVIK_JSON_FIELDS(Settings, servers, links, invitations, torvik, zandrel);

Settings Settings::Load(const std::filesystem::path& file) {
    const std::ifstream stream(file);
    if (!stream) throw std::runtime_error("The settings file " + file.string() + " cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    try {
        // Parsing and conversion share the try, so bad syntax and a value of the wrong type both
        // name the file.
        return ParseJson(text.str()).get<Settings>();
    } catch (const Json::exception& error) {
        throw std::runtime_error("The settings file " + file.string() + " is not valid: " + error.what());
    }
}

}  // namespace torvik
