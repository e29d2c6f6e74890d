/*
 * Fetches the player's location, keeps its three-letter country code in iso_, and passes that on
 * twice. The device copy is written as soon as a code is found, while the account's waits until
 * the game server's client is ready. If every attempt fails, neither is touched.
 */
#include "online/profile/CountryDetector.h"

#include "core/DI.h"
#include "core/EventsModel.h"
#include "online/client/NakamaClient.h"
#include "online/profile/ProfileSaver.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/services/HttpClient.h"
#include "support/Json.h"
#include "support/Log.h"

namespace torvik::ProfileUtils {
namespace {

constexpr int kAttempts = 3;
constexpr float kSecondsBetweenAttempts = 5;

struct LocationInfo {
    std::string city;
    std::string country;
    std::string country_name;
    std::string country_code_iso3;
    std::string postal;
};
TORVIK_JSON_FIELDS(LocationInfo, city, country, country_name, country_code_iso3, postal);

}  // namespace

Task<> CountryDetector::Detect() {
    const Platform& platform = Platform::Current();
    for (int attempt = 1;; ++attempt) {
        const HttpResponse reply = co_await platform.http->Get(platform.settings->servers.geolocationUrl);
        const std::string error = reply.Succeeded() ? TakeReply(reply.body) : reply.error;
        if (error.empty()) break;
        Log::Info("Error :: CountryDetector :: " + error);
        // The last failure ends the routine before the pause, so three attempts have two waits of
        // five seconds between them.
        if (attempt == kAttempts) co_return;
        co_await Seconds(kSecondsBetweenAttempts);
    }
    ProfileSaver::SetCountry(iso_);
    if (const Ref<NakamaClient> server = DI::di().nakamaClient; server && server->isReady()) {
        OnNakamaReady();
    } else {
        EventsModel::NAKAMA_READY.Resubscribe(this, &CountryDetector::OnNakamaReady);
    }
}

std::string CountryDetector::TakeReply(const std::string& body) {
    try {
        const auto location = ParseJson(body).get<LocationInfo>();
        Log::Info("CountryDetector :: fetched :: data = " + DumpJson(location));
        iso_ = location.country_code_iso3;
        // A reply that parses but has an empty code counts as a failure too, and so leads to
        // another attempt.
        return iso_.empty() ? "The reply names no country" : "";
    } catch (const Json::exception& error) {
        return error.what();
    }
}

void CountryDetector::OnNakamaReady() {
    DI::di().nakamaClient->RequestCountryUpdate(iso_);
    // One detection sends one request: without this, a later ready event would send the country
    // again.
    EventsModel::NAKAMA_READY.Unsubscribe(this, &CountryDetector::OnNakamaReady);
}

}  // namespace torvik::ProfileUtils
