// Downloads the six configuration files at every start, and hands out their texts once all are in. Whoever
// reads one on S3_FILES_READY does so through Read, so that a bad file is named to the player.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace torvik {

enum class ConfigFileType { Journey, Economy, IapConfig, Feature, Milestone, Booster };

struct ConfigFileModel {
    void SetConfigData(ConfigFileType type, std::string endPoint);
    void SetData(std::string data);

    ConfigFileType FileType = ConfigFileType::Journey;
    // The file's name, without its folder.
    std::string EndPoint;
    std::string Data;
    bool FetchCompleted = false;
};

class S3Manager final : public Component {
public:
    bool isReady() const;

    // Empty until all six files are in.
    std::string GetData(ConfigFileType type) const;
    std::string GetJourneyData() const { return GetData(ConfigFileType::Journey); }
    std::string GetEconomyData() const { return GetData(ConfigFileType::Economy); }
    std::string GetIapConfigData() const { return GetData(ConfigFileType::IapConfig); }
    std::string GetFeatureData() const { return GetData(ConfigFileType::Feature); }
    std::string GetMilestoneData() const { return GetData(ConfigFileType::Milestone); }
    std::string GetBoosterData() const { return GetData(ConfigFileType::Booster); }

    // Hands the file's text to `reader`. If that throws, so does this, with a BadConfigFile: start-up stops
    // there, and the player sees the file's name and can try again.
    void Read(ConfigFileType type, const std::function<void(const std::string& text)>& reader) const;

    void RetryFetchFromS3();
    void MakeReady();

private:
    static constexpr std::size_t kFileCount = 6;

    void OnCreated() override;
    void OnStarted() override { RetryFetchFromS3(); }
    void OnExpertiseAnswered();
    void Request(ConfigFileType type, std::string name);
    Task<> Download(ConfigFileType type, std::string key);
    void AnnounceFiles();
    const ConfigFileModel& File(ConfigFileType type) const;

    // The last complete set, and the one being downloaded.
    std::array<ConfigFileModel, kFileCount> files_;
    std::array<ConfigFileModel, kFileCount> incoming_;
    // Heard from the strength chooser, which stands above core. Once answered, it stays so.
    bool isExpertiseAnswered_ = false;
};

}  // namespace torvik
