// The addresses, keys and links that come with a build rather than with the code: content/settings.json,
// which docs/settings.md explains.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/Platform.h"

namespace torvik {

struct Settings {
    struct Servers {
        std::string localIp = "127.0.0.1";
        std::string stagingIp = "127.0.0.1";
        std::string prodIp = "127.0.0.1";
        std::string serverKey;
        std::string timeHost = "127.0.0.1";
        std::string geolocationUrl = "http://127.0.0.1:4000/json";
    };
    struct Links {
        std::string storePage;
        std::string privacyPolicy;
        std::string website;
        std::string supportMail;
        std::string messagingSupport;
        std::string firstSocialPage;
        std::string secondSocialPage;
    };
    struct Invitations {
        std::string appLink;
        std::string dynamicLinkSuffix;
        std::string prodDynamicLinkBase;
        std::string stagingDynamicLinkBase;
        std::string prodApplicationId;
        std::string stagingApplicationId;
    };
    struct EditionKeys {
        std::string ironSourceAppKey;
        std::string amplitudeApiKey;
        std::string smartlookId;
        // By the name of the event.
        std::map<std::string, std::string> attributionTokens;
    };

    // Throws a std::runtime_error that names the file.
    static Settings Load(const std::filesystem::path& file);

    const EditionKeys& KeysOf(App edition) const { return edition == App::Torvik ? torvik : zandrel; }

    Servers servers;
    Links links;
    Invitations invitations;
    EditionKeys torvik;
    EditionKeys zandrel;
};

}  // namespace torvik
