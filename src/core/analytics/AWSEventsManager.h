// Where every analytics event ends: it adds the properties common to all events, works out the user's, and
// hands both to the analytics service. Nothing is queued.
#pragma once

#include <optional>
#include <string>

#include "core/analytics/EventData.h"
#include "engine/scene/Component.h"
#include "support/JsonFwd.h"

namespace torvik {

class AWSEventsManager final : public Component {
public:
    // An event's own value wins over a common one of the same key.
    void SendEvent(const EventData& data) const;
    // Past the bus, to the live instance.
    static void SendEvent(std::string name, EventData::Properties properties);

    static std::string ConvertStringToAnalyticsFriendly(std::string value);
    // Absent on anything but a phone.
    static std::optional<std::string> GetDeviceOSForAnalytics();

private:
    void OnCreated() override;
    void OnStarted() override;
    // The common properties, and those of the user.
    Json GetUserProperties() const;
    static Json GetUserProperties2(const std::string& eventName);

    std::string sessionId_;
};

// Starts the analytics service with the edition's key.
class AmplitudeManager final : public Component {
private:
    void OnCreated() override;
    void OnStarted() override;
};

// Tells the social service that the game has been opened.
class FbManager final : public Component {
private:
    void OnCreated() override;
};

}  // namespace torvik
