// Everything the game needs of the device and the outside world, in one place. The composition root fills it
// right after making the Engine. Left alone it is a blank device with no services, which suits most tests:
// saves are kept in memory, the clock stands still, and the device's facilities do nothing.
#pragma once

#include <memory>
#include <stdexcept>

namespace torvik {

class AdService;
class AnalyticsService;
class AppLinks;
class AttributionService;
class Clock;
class CloudStorage;
class CrashReporter;
class GameServerClient;
class Haptics;
class HttpClient;
class Notifications;
class Preferences;
class PurchaseService;
class Reachability;
class RemoteConfigService;
class ReviewPrompt;
class ScreenRecorder;
class ServerTrust;
class ShareSheet;
class SocialService;
class UrlOpener;
struct DeviceInfo;
struct Settings;

enum class App { Torvik, Zandrel };
enum class Environment { Local, Staging, Production };

// One entry of the Platform. Using one that was never filled throws.
template <class T>
class Facility {
public:
    // Borrows an object that outlives the Engine.
    Facility& operator=(T& borrowed) {
        return *this = std::shared_ptr<T>(std::shared_ptr<void>(), &borrowed);
    }
    Facility& operator=(std::shared_ptr<T> owned) {
        object_ = std::move(owned);
        return *this;
    }

    explicit operator bool() const { return object_ != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!object_) throw std::logic_error("The platform lacks a facility that the game needs");
        return *object_;
    }

private:
    std::shared_ptr<T> object_;
};

struct Platform {
    static Platform& Current();
    Platform();

    App edition = App::Torvik;
    Environment environment = Environment::Production;
    Facility<Settings> settings;

    // The device: platform/device/.
    Facility<Preferences> preferences;
    Facility<Clock> clock;
    Facility<DeviceInfo> device;
    Facility<Reachability> reachability;
    Facility<Haptics> haptics;
    Facility<Notifications> notifications;
    Facility<ReviewPrompt> reviewPrompt;
    Facility<AppLinks> appLinks;
    Facility<UrlOpener> urlOpener;
    Facility<ShareSheet> shareSheet;

    // Where reports go: platform/services/Reporting.h.
    Facility<AnalyticsService> analytics;
    Facility<AttributionService> attribution;
    Facility<SocialService> social;
    Facility<ScreenRecorder> screenRecorder;
    Facility<CrashReporter> crashReporter;

    // The outside services, empty until filled: platform/services/.
    Facility<HttpClient> http;
    Facility<RemoteConfigService> remoteConfig;
    Facility<CloudStorage> storage;
    Facility<GameServerClient> gameServer;
    Facility<ServerTrust> serverTrust;  // only through a server
    Facility<PurchaseService> purchases;
    Facility<AdService> ads;
};

}  // namespace torvik
