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
    const ExperimentConfigSetStruct& filenames() const { return settings_.files; }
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

class FirebaseManager final : public Component {
public:
    bool isReady() const { return model_ && model_->isReady(); }
    const FirebaseRemoteConfigModel& Model() const { return model_.value(); }

private:
    void OnStarted() override;
    void LogPushMessages();

    std::optional<FirebaseRemoteConfigModel> model_;
};

}  // namespace torvik
