/*
 * Brings up crash reporting and the remote configuration, then announces FIREBASE_READY.
 * FirebaseManager builds the config model, registers itself with DI and starts the first fetch;
 * RETRY_PREREQUISITES can start a later one. A fetch that runs to its end either makes the model
 * ready or raises one of two popups, for no internet or for a bad configuration. After either
 * popup the model stays not ready, so another retry fetches again.
 */
#include "core/config/FirebaseManager.h"

#include <fmt/format.h>

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/config/BadConfigFile.h"
#include "core/saving/JsonConverter.h"
#include "core/saving/ProgressSaver.h"
#include "core/time/Dates.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/Reporting.h"
#include "platform/services/ServiceError.h"
#include "support/Log.h"
#include "support/Text.h"

namespace torvik {
namespace {

void IdentifyDeviceToCrashReporter() {
    const Platform& platform = Platform::Current();
    const std::string deviceId = text::ToLower(platform.device->uniqueIdentifier);
    platform.crashReporter->ReportUncaughtExceptionsAsFatal();
    platform.crashReporter->SetUserId(deviceId);
    platform.crashReporter->SetCustomKey("deviceName", platform.device->name);
    platform.crashReporter->SetCustomKey("deviceId", deviceId);
}

}  // namespace

FirebaseAnalyticsLogger::FirebaseAnalyticsLogger() {
    const Platform& platform = Platform::Current();
    platform.crashReporter->SetAnalyticsUserId(text::ToLower(platform.device->uniqueIdentifier));
}

void FirebaseManager::OnStarted() {
    // A manager already registered with DI wins, and this one goes with its node before it builds
    // or subscribes to anything.
    if (DI::di().firebaseManager) return GetNode().Destroy();
    // Without the service, this manager is not registered with DI and no fetch begins.
    if (!Platform::Current().remoteConfig) {
        return Log::Error("Firebase :: Could not resolve all Firebase dependencies: Unavailable");
    }
    model_.emplace();
    analytics_.emplace();
    IdentifyDeviceToCrashReporter();
    Log::Info("Firebase :: Initialized :: True");
    // Registered before the fetch begins, with the model already built, so that a FIREBASE_READY
    // handler can reach both through DI.
    DI::di().SetFirebaseManager(this);
    model_->RetryFetchFromFirebase();
    LogPushMessages();
}

void FirebaseManager::LogPushMessages() {
    Notifications& notifications = *Platform::Current().notifications;
    notifications.onPushToken.Subscribe(this, [] { Log::Info("Firebase :: Token received"); });
    notifications.onPushMessage.Subscribe(
        this, [](const std::string& data) { Log::Info("Firebase :: Message Received :: " + data); });
}

FirebaseRemoteConfigModel::FirebaseRemoteConfigModel() {
    EventsModel::RETRY_PREREQUISITES.Subscribe(this, &FirebaseRemoteConfigModel::RetryFetchFromFirebase);
}

void FirebaseRemoteConfigModel::RetryFetchFromFirebase() {
    // When the values are already in, the event is raised again for whoever is waiting and nothing
    // is fetched.
    if (isReady_) return EventsModel::FIREBASE_READY.Raise();
    // A retry during a fetch relies on the one under way, so two never run at once.
    if (!fetching_.IsRunning()) fetching_ = Run(FetchDataAsync());
}

Task<> FirebaseRemoteConfigModel::FetchDataAsync() {
    Log::Info("Firebase :: Fetching data ...");
    const auto values = co_await TryFetching();
    if (!values) co_return EventsModel::SHOW_NO_INTERNET_POPUP.Raise();
    Log::Info(fmt::format("Firebase :: Remote data loaded and ready for use. Last fetch time {}.",
                          Dates::Format(Platform::Current().clock->Now())));
    // If From throws, settings_ keeps what it had and isReady_ stays false.
    try {
        settings_ = RemoteSettings::From(*values);
    } catch (const std::runtime_error& error) {
        co_return ReportBadConfig("The remote configuration", error);
    }
    MakeReady();
}

// Turns a ServiceError into an empty result, which FetchDataAsync answers with the no-internet
// popup. Other exceptions pass through.
Task<std::optional<RemoteValues>> FirebaseRemoteConfigModel::TryFetching() {
    try {
        co_return co_await Platform::Current().remoteConfig->Fetch();
    } catch (const ServiceError& error) {
        Log::Error(fmt::format("Firebase :: TryFetching was unsuccessful\nLastFetchStatus: Failure ({})",
                               error.what()));
    }
    co_return std::nullopt;
}

void FirebaseRemoteConfigModel::MakeReady() {
    const std::string files = JsonConverter::ToJson(settings_.files);
    const std::string frontEnd = JsonConverter::ToJson(settings_.feConfig);
    Logger::PrintInfoLog("Firebase :: parsed experimentConfigSet :: " + files);
    Logger::PrintInfoLog("Firebase :: parsed FeConfig :: " + frontEnd);
    Logger::PrintInfoLog("Firebase :: parsed devConfig :: " + JsonConverter::ToJson(settings_.devConfig));
    // Set before FIREBASE_READY goes out, so that a crash in one of its handlers is reported with
    // the configuration in use.
    Platform::Current().crashReporter->SetCustomKey("ExperimentConfigSet", files);
    Platform::Current().crashReporter->SetCustomKey("FeConfigs", frontEnd);

    // Has to precede the raise, so that handlers find the model ready.
    isReady_ = true;
    Logger::PrintFlowLog("Prerequisite :: Firing FIREBASE_READY");
    EventsModel::FIREBASE_READY.Raise();
}

// With expertise turned off, the saved level is not looked at. With it on, the result is empty
// while the level is NOT_DETERMINED, so a caller has to allow for an empty name.
std::string FirebaseRemoteConfigModel::GetJourneyFilename() const {
    if (!feConfig().expertiseEnabled) {
        Logger::PrintFlowLog("Firebase :: GetJourneyFilename :: using old behaviour :: " +
                             journeyDefaultFilename());
        return journeyDefaultFilename();
    }
    const ExpertiseLevel expertise = DI::di().progressSaver->PlayerExpertise();
    Logger::PrintFlowLog(
        fmt::format("Firebase :: GetJourneyFilename :: with expertise = {}", NameOf(expertise)));
    switch (expertise) {
        case ExpertiseLevel::EASY: return journeyEasyFilename();
        case ExpertiseLevel::MEDIUM: return journeyMediumFilename();
        case ExpertiseLevel::HARD: return journeyHardFilename();
        case ExpertiseLevel::NOT_DETERMINED: break;
    }
    return {};
}

}  // namespace torvik
