/*
 * Fills a Platform with services that write down what the game asks of them instead of doing it.
 * Each one turns a call into an entry name and a JSON object, and passes both through Recorded to
 * its journal. Services that share a file share one Journal object as well, so the entry names
 * tell their lines apart. InstallStandIns reads the platform's clock and appLinks, so both must be
 * set before it is called.
 */
#include "platform/desktop/standins/StandIns.h"

#include <array>

#include "platform/desktop/standins/Journal.h"
#include "platform/device/Device.h"
#include "platform/services/Reporting.h"
#include "support/Json.h"

namespace torvik::desktop {
namespace {

// Derives from the interface it is given, so that one template can hold the journal for all of
// these services. Ownership is shared, and a journal lives as long as the last service that writes
// to it.
template <class Interface>
class Recorded : public Interface {
public:
    explicit Recorded(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}

protected:
    // Without details the line holds just the time and the name.
    void Record(std::string_view what, const Json& details = {}) { journal_->Record(what, details); }

private:
    std::shared_ptr<Journal> journal_;
};

// Keys are never written down.
struct RecordedAnalytics final : Recorded<AnalyticsService> {
    using Recorded::Recorded;
    void SetLogging(bool isOn) override { Record("logging", {{"on", isOn}}); }
    void Initialize(std::string_view) override { Record("initialize"); }
    void SetUserId(std::string_view id) override { Record("userId", {{"id", id}}); }
    void SetUserProperties(const Json& properties) override { Record("userProperties", properties); }
    // The payload's members stand beside the time and the name, not under a key of their own. The
    // first argument is left out of the line.
    void LogEvent(std::string_view, const Json& payload) override { Record("event", payload); }
    void LogRevenue(std::string_view productId, int quantity, double price) override {
        Record("revenue", {{"productId", productId}, {"quantity", quantity}, {"price", price}});
    }
};

struct RecordedAttribution final : Recorded<AttributionService> {
    using Recorded::Recorded;
    void TrackEvent(std::string_view token, const Json& partnerParameters) override {
        // Unlike an event's payload, the parameters stay nested under their own key, so they
        // cannot collide with the token.
        Record("attribution", {{"token", token}, {"partnerParameters", partnerParameters}});
    }
    void AddCallbackParameter(std::string_view key, std::string_view value) override {
        Record("attributionParameter", {{"key", key}, {"value", value}});
    }
};

struct RecordedSocial final : Recorded<SocialService> {
    using Recorded::Recorded;
    void ActivateApp() override { Record("socialActivation"); }
};

struct RecordedScreenRecorder final : Recorded<ScreenRecorder> {
    using Recorded::Recorded;
    void StartRecording(std::string_view) override { Record("screenRecording"); }
};

struct RecordedCrashReporter final : Recorded<CrashReporter> {
    using Recorded::Recorded;
    // Analytics uses the same entry name, but the two write to different files.
    void SetUserId(std::string_view id) override { Record("userId", {{"id", id}}); }
    void SetAnalyticsUserId(std::string_view id) override { Record("analyticsUserId", {{"id", id}}); }
    void SetCustomKey(std::string_view key, std::string_view value) override {
        Record("customKey", {{"key", key}, {"value", value}});
    }
    void LogBreadcrumb(std::string_view text) override { Record("breadcrumb", {{"text", text}}); }
};

struct RecordedHaptics final : Recorded<Haptics> {
    using Recorded::Recorded;
    void PlayPreset(Preset preset) override {
        // The preset's number picks the name, so the order here must follow the enum: 0 gives
        // heavyImpact and 2 gives warning. A number of 3 or more makes at() throw, so a new preset
        // needs a name here too.
        constexpr std::array kNames{"heavyImpact", "lightImpact", "warning"};
        Record("vibrate", {{"preset", kNames.at(static_cast<std::size_t>(preset))}});
    }
    // All three kinds of vibration share one entry name, and their members tell them apart: only a
    // preset has "preset", and only this one has "seconds".
    void PlayConstant(float amplitude, float frequency, float seconds) override {
        Record("vibrate", {{"amplitude", amplitude}, {"frequency", frequency}, {"seconds", seconds}});
    }
    void PlayEmphasis(float amplitude, float frequency) override {
        Record("vibrate", {{"amplitude", amplitude}, {"frequency", frequency}});
    }
};

class RecordedNotifications final : public Recorded<Notifications> {
public:
    using Recorded::Recorded;
    // Asking counts as being granted. The answer is kept in memory only, so each run begins
    // without permission.
    bool HasPermission() const override { return wasAsked_; }
    void RequestPermission() override {
        wasAsked_ = true;
        Record("notificationPermission");
    }
    void RegisterChannel(const Channel& channel) override {
        Record("notificationChannel", {{"id", channel.id}, {"name", channel.name}});
    }
    // The reminder is only written down, with the time at which it would have fired; nothing is
    // shown then.
    void Schedule(const Reminder& reminder) override {
        Record("reminder", {{"channel", reminder.channel},
                            {"title", reminder.title},
                            {"text", reminder.text},
                            {"fireUnixMs", reminder.fireTime.time_since_epoch().count()}});
    }

private:
    bool wasAsked_ = false;
};

struct RecordedReviewPrompt final : Recorded<ReviewPrompt> {
    using Recorded::Recorded;
    Future<> Launch(const std::string&) override {
        Record("reviewPrompt");
        // Already resolved, so a game that waits for the prompt carries on.
        return Future<>::Resolved();
    }
};

struct RecordedUrlOpener final : Recorded<UrlOpener> {
    using Recorded::Recorded;
    // Nothing opens it.
    Future<bool> Open(const std::string& url) override {
        Record("openUrl", {{"url", url}});
        // False tells the game that the link did not open, as DesktopUrlOpener does for one it
        // refuses.
        return Future<bool>::Resolved(false);
    }
};

}  // namespace

void InstallStandIns(Platform& platform, const std::filesystem::path& dataFolder) {
    // Each call makes a separate Journal with its own file and byte count, so services meant to
    // share a file must be given the same one. The journal keeps a reference to the clock, which
    // must therefore outlive the services.
    const auto journal = [&](const char* name) {
        return std::make_shared<Journal>(dataFolder / "reports" / name, *platform.clock);
    };
    platform.analytics = std::make_shared<RecordedAnalytics>(journal("analytics.jsonl"));
    // With a file of its own, a flood of analytics events cannot push the breadcrumbs out.
    platform.crashReporter = std::make_shared<RecordedCrashReporter>(journal("breadcrumbs.jsonl"));

    const auto marketing = journal("marketing.jsonl");
    platform.attribution = std::make_shared<RecordedAttribution>(marketing);
    platform.social = std::make_shared<RecordedSocial>(marketing);
    platform.screenRecorder = std::make_shared<RecordedScreenRecorder>(marketing);

    const auto device = journal("device.jsonl");
    platform.haptics = std::make_shared<RecordedHaptics>(device);
    platform.notifications = std::make_shared<RecordedNotifications>(device);
    platform.reviewPrompt = std::make_shared<RecordedReviewPrompt>(device);
    platform.urlOpener = std::make_shared<RecordedUrlOpener>(device);
    // The link that launched the game is read once, here, and noted among the device entries.
    // Without one, the file waits for the first call to a device service.
    if (const std::string& link = platform.appLinks->launchUrl; !link.empty())
        device->Record("appLink", {{"url", link}});
}

}  // namespace torvik::desktop
