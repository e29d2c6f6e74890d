/*
 * Looks up addresses and service keys in the platform's settings at each call, by environment for
 * the servers and by edition for the keys.
 */
#include "core/Constants.h"

#include "core/EnvManager.h"
#include "platform/Settings.h"

namespace torvik {
namespace {

const Settings::EditionKeys& EditionKeys() {
    return Platform::Current().settings->KeysOf(Platform::Current().edition);
}

}  // namespace

// An environment that is neither local nor staging gets the production address.
std::string URLConstants::NakamaUrl() {
    const Settings::Servers& servers = Platform::Current().settings->servers;
    if (EnvManager::isEnvLocal()) return servers.localIp;
    return EnvManager::isEnvStaging() ? servers.stagingIp : servers.prodIp;
}

// The slash at the end lets a route such as new-game?bot= follow directly.
std::string URLConstants::BaseUrl() {
    return "http://" + NakamaUrl() + ":3000/";
}

std::string AuthConstants::ironSourceAppKey() {
    return EditionKeys().ironSourceAppKey;
}

std::string AuthConstants::amplitudeApiKey() {
    return EditionKeys().amplitudeApiKey;
}

std::string AuthConstants::smartlookId() {
    return EditionKeys().smartlookId;
}

}  // namespace torvik
