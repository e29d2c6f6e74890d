/*
 * Builds the Platform that the process shares, with default objects for the settings, the device
 * and the reports; the outside services, such as http and ads, stay empty.
 */
#include "platform/Platform.h"

#include "engine/base/ProcessState.h"
#include "platform/Settings.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/device/ShareSheet.h"
#include "platform/services/Reporting.h"
#include "support/Clock.h"

namespace torvik {
namespace {

constexpr UtcTime kBlankDeviceTime =
    std::chrono::sys_days(std::chrono::year(2025) / 6 / 2) + std::chrono::hours(12);

// Makes a separate T for each facility, so every T passed must be a complete type here.
template <class... T>
void FillWithDefaults(Facility<T>&... facilities) {
    ((facilities = std::make_shared<T>()), ...);
}

}  // namespace

Platform& Platform::Current() {
    return ProcessState<Platform>();
}

Platform::Platform() {
    // Made apart from the rest: one needs a derived class, the other a starting time.
    preferences = std::make_shared<MemoryPreferences>();
    clock = std::make_shared<ManualClock>(kBlankDeviceTime);
    FillWithDefaults(settings, device, reachability, haptics, notifications, reviewPrompt, appLinks,
                     urlOpener, shareSheet);
    FillWithDefaults(analytics, attribution, social, screenRecorder, crashReporter);
}

}  // namespace torvik
