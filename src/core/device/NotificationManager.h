// Schedules five reminders to come back, once, when the tutorial ends.
#pragma once

#include <chrono>
#include <string>

#include "engine/scene/Component.h"

namespace torvik {

class NotificationManager final : public Component {
public:
    static void ScheduleNotification(std::string title, std::string text, std::chrono::seconds delay);

private:
    void OnStarted() override;
    void NotificationInit();
    void ScheduleNotificationsAndroid() const;

    std::chrono::seconds baseTime_{};
};

}  // namespace torvik
