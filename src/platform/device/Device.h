// The small facilities of a phone. Each base class is the device that lacks the facility: it accepts the
// request and does nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "support/Clock.h"
#include "support/Future.h"

namespace torvik {

struct DeviceInfo {
    std::string uniqueIdentifier = "00000000000000000000000000000000";
    std::string name = "device";
    std::string operatingSystem = "Linux";
    std::string appVersion = "1.0.0";
};

class Reachability {
public:
    virtual ~Reachability() = default;
    // What the device reports; no packet is sent.
    virtual bool IsReachable() const { return true; }
};

// Amplitudes and frequencies run from 0 to 1.
class Haptics {
public:
    enum class Preset { HeavyImpact, LightImpact, Warning };

    virtual ~Haptics() = default;
    virtual void PlayPreset(Preset /*preset*/) {}
    virtual void PlayConstant(float /*amplitude*/, float /*frequency*/, float /*seconds*/) {}
    virtual void PlayEmphasis(float /*amplitude*/, float /*frequency*/) {}
};

class Notifications {
public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        int importance = 0;
    };
    struct Reminder {
        std::string channel;
        std::string title;
        std::string text;
        std::string smallIcon;
        UtcTime fireTime;
    };

    virtual ~Notifications() = default;
    virtual bool HasPermission() const { return true; }
    virtual void RequestPermission() {}
    virtual void RegisterChannel(const Channel& /*channel*/) {}
    virtual void Schedule(const Reminder& /*reminder*/) {}

    Event<> onPushToken;
    Event<const std::string&> onPushMessage;
};

// The app store's "rate this game" sheet. Both steps are rejected on failure.
class ReviewPrompt {
public:
    virtual ~ReviewPrompt() = default;
    virtual Future<std::string> RequestReviewInfo() { return Future<std::string>::Resolved(); }
    virtual Future<> Launch(const std::string& /*reviewInfo*/) { return Future<>::Resolved(); }
};

class AppLinks {
public:
    // The link that the game was opened with, if any.
    std::string launchUrl;
    Event<const std::string&> onActivated;
};

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // True once a program has taken the link. A device with none answers false, and the game shows it.
    virtual Future<bool> Open(const std::string& /*url*/) { return Future<bool>::Resolved(false); }
};

}  // namespace torvik
