/*
 * Waits for two events in turn. ALL_PREREQUISITES_READY makes the feature switches readable, and
 * NotificationInit takes the base delay from them; FTUE_COMPLETE then schedules the whole of
 * kReminders, each at its own offset on top of that delay. If the second event came first,
 * baseTime_ would still be zero and the offsets would count alone.
 */
#include "core/device/NotificationManager.h"

#include "core/EventsModel.h"
#include "core/config/FeatureSwitchManager.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"

namespace torvik {
namespace {

using namespace std::chrono_literals;

// Used both to register the channel and to schedule on it; the two must agree.
constexpr const char* kChannel = "default_channel";
constexpr int kDefaultImportance = 3;

struct Reminder {
    std::chrono::seconds offset;
    const char* title;
    const char* text;
};

// The offsets count from the same moment, not from the reminder before. With a base of 600 seconds
// the first is due after 15 minutes and the second after 70.
constexpr Reminder kReminders[] = {
    {5min, "WOW! You're here!", "♟️ Ready, Set, Chess it Out Now!🚀"},
    {1h, "FASTER!", "🕐 Score Faster, Score Higher! ♟️ Play now!"},
    {12h, "Made ❌ wrong move?", "🔍 Level Up: Check Out Solutions!"},
    {24h, "Do you know?", "💡 Use Hints, Solve Like a Boss 😜"},
    {36h, "You or Your Friend?", "Play Friendly Matches ⚔️"},
};

}  // namespace

void NotificationManager::OnStarted() {
    EventsModel::ALL_PREREQUISITES_READY.Subscribe(this, &NotificationManager::NotificationInit);
    EventsModel::FTUE_COMPLETE.Subscribe(this, &NotificationManager::ScheduleNotificationsAndroid);
}

void NotificationManager::NotificationInit() {
    // The switch holds a number of seconds. It is read before the early return, so baseTime_ is
    // set even when notifications are switched off.
    baseTime_ = std::chrono::seconds(FeatureSwitches().baseTimeForNotification);
    if (!FeatureSwitches().notificationEnabled) return;
    Platform::Current().notifications->RegisterChannel({.id = kChannel,
                                                        .name = "Default Channel",
                                                        .description = "Default notification channel",
                                                        .importance = kDefaultImportance});
}

void NotificationManager::ScheduleNotificationsAndroid() const {
    for (const auto& [offset, title, text] : kReminders)
        ScheduleNotification(title, text, baseTime_ + offset);
}

void NotificationManager::ScheduleNotification(std::string title, std::string text,
                                               std::chrono::seconds delay) {
    const Platform& platform = Platform::Current();
    // The delay becomes a fixed time here, by the platform's clock at the moment of the call.
    platform.notifications->Schedule({.channel = kChannel,
                                      .title = std::move(title),
                                      .text = std::move(text),
                                      .smallIcon = "default",
                                      .fireTime = platform.clock->Now() + delay});
}

}  // namespace torvik
