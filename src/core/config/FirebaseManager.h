// The first link of start-up: sets up crash reporting, and fetches the remote configuration.
#pragma once

#include <optional>
#include <string>

#include "core/config/RemoteSettings.h"
#include "engine/scene/Component.h"

namespace torvik {

class FirebaseRemoteConfigModel final : public Object {
public:
    FirebaseRemoteConfigModel();

    // Fetches, or announces again what it already has so that the chain runs on.
    void RetryFetchFromFirebase();

    bool isReady() const { return isReady_; }
    const std::string& journeyDefaultFilename() const { return settings_.files.journey; }
    const std::string& journeyEasyFilename() const { return settings_.files.journeyEasy; }
    const std::string& journeyMediumFilename() const { return settings_.files.journeyMedium; }
    const std::string& journeyHardFilename() const { return settings_.files.journeyHard; }
    const std::string& economyFilename() const { return settings_.files.economy; }
    const std::string& iapConfigFilename() const { return settings_.files.iapConfig; }
    const std::string& featuresFilename() const { return settings_.files.features; }
    const std::string& milestoneFilename() const { return settings_.files.milestone; }
    const std::string& boosterFilename() const { return settings_.files.booster; }
    const FeConfig& feConfig() const { return settings_.feConfig; }
    const DevConfig& devConfig() const { return settings_.devConfig; }
    // The journey for this player's strength; empty while they have not chosen one.
    std::string GetJourneyFilename() const;

private:
    Task<> FetchDataAsync();
    Task<std::optional<RemoteValues>> TryFetching();
    void MakeReady();

    RemoteSettings settings_;
    Routine fetching_;
    bool isReady_ = false;
};

// Names the player to the analytics that come with the crash reporter. It sends no events.
struct FirebaseAnalyticsLogger {
    FirebaseAnalyticsLogger();
};

class FirebaseManager final : public Component {
public:
    bool isReady() const { return model_ && model_->isReady(); }
    const FirebaseRemoteConfigModel& Model() const { return model_.value(); }

private:
    void OnStarted() override;
    void LogPushMessages();

    std::optional<FirebaseRemoteConfigModel> model_;
    std::optional<FirebaseAnalyticsLogger> analytics_;
};

}  // namespace torvik
