/*
 * Downloads the configuration in rounds. MakeReady empties incoming_ and requests six files; each
 * Download fills its own slot, and the one that fills the last slot moves the set to files_ and
 * raises S3_FILES_READY. Readers are given files_ only, so they never see half a round, and an
 * earlier set stays readable while a new one loads. RetryFetchFromS3 announces a complete set
 * again, or starts a round once the player's strength is known, because the journey's name depends
 * on it.
 */
#include "core/config/S3Manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/DI.h"
#include "core/EnvManager.h"
#include "core/EventsModel.h"
#include "core/ExtraUtils.h"
#include "core/Logger.h"
#include "core/analytics/AWSEventsManager.h"
#include "core/config/BadConfigFile.h"
#include "core/config/FirebaseManager.h"
#include "platform/services/CloudStorage.h"
#include "platform/services/ServiceError.h"
#include "support/Log.h"

namespace torvik {
namespace {

// The enum's order is also the order of kFolders and of the slots in files_ and incoming_, so a
// type that is added or moved must change in all of them.
std::size_t IndexOf(ConfigFileType type) {
    return static_cast<std::size_t>(type);
}

std::string ObjectKey(ConfigFileType type, const std::string& name) {
    constexpr std::array kFolders{"/Player-Journey-Set", "/Game-Economy-Set", "/Iap-Config-Set",
                                  "/Feature-Switch-Set", "/Milestone-Set",    "/Booster-Config-Set"};
    // Economy is 1, so outside production the name "a.json" gives
    // "Staging/Game-Economy-Set/a.json".
    return fmt::format("{}{}/{}", EnvManager::isEnvProd() ? "Prod" : "Staging", kFolders.at(IndexOf(type)),
                       name);
}

// Empty on failure.
Task<std::string> FetchText(std::string key) {
    Log::Info("S3Manager :: Begin download of filename = [" + key + "]");
    try {
        // An empty text counts as a failure just as a ServiceError does: both end at the error log
        // below. Other exceptions pass on to the caller.
        std::string text = co_await Platform::Current().storage->Download(key);
        if (!text.empty()) {
            Logger::PrintImpLog("S3Manager :: file downloaded :: filename = [" + key + "]");
            co_return text;
        }
    } catch (const ServiceError& error) {
        Log::Warning("Error saving " + key + ": " + error.what());
    }
    Logger::PrintError("S3Manager :: ERROR :: while downloading filename = [" + key + "] from s3");
    co_return "";
}

}  // namespace

void ConfigFileModel::SetConfigData(ConfigFileType type, std::string endPoint) {
    FileType = type;
    EndPoint = std::move(endPoint);
}

void ConfigFileModel::SetData(std::string data) {
    Data = std::move(data);
    FetchCompleted = true;
}

void S3Manager::OnCreated() {
    // A second manager destroys its node before it registers or subscribes, so the first one keeps
    // its files and its place in DI.
    if (DI::di().s3Manager) return GetNode().Destroy();
    DI::di().SetS3Manager(this);
    EventsModel::PLAYER_EXPERTISE_READY.Subscribe(this, &S3Manager::OnExpertiseAnswered);
}

bool S3Manager::isReady() const {
    return std::ranges::all_of(files_, &ConfigFileModel::FetchCompleted);
}

const ConfigFileModel& S3Manager::File(ConfigFileType type) const {
    return files_.at(IndexOf(type));
}

std::string S3Manager::GetData(ConfigFileType type) const {
    return File(type).Data;
}

void S3Manager::Read(ConfigFileType type, const std::function<void(const std::string&)>& reader) const {
    try {
        reader(File(type).Data);
    } catch (const BadConfigFile&) {
        // Read reports a bad file before it throws BadConfigFile, so one that arrives from inside
        // `reader` goes on without a second report.
        throw;
    } catch (const std::exception& error) {
        ReportBadConfig("The game file " + File(type).EndPoint, error);
        throw BadConfigFile(File(type).EndPoint + ": " + error.what());
    }
}

void S3Manager::RetryFetchFromS3() {
    if (isReady()) return AnnounceFiles();
    // With no answer yet this does nothing; OnExpertiseAnswered starts the round later.
    if (isExpertiseAnswered_) MakeReady();
}

void S3Manager::OnExpertiseAnswered() {
    isExpertiseAnswered_ = true;
    MakeReady();
}

// Each call is a round of its own: it drops the one before, and counts only when all six of its files are in.
void S3Manager::MakeReady() {
    Logger::PrintInfoLog(fmt::format("S3Manager :: Env = {}", NameOf(EnvManager::Env())));
    Logger::PrintInfoLog("S3Manager :: now fetching from server");
    // Running downloads must stop before the slots are cleared, or a late one could put an old
    // file into the new round.
    StopRoutines();
    incoming_ = {};

    const FirebaseRemoteConfigModel& remote = DI::di().firebaseManager->Model();
    const std::string journey = remote.GetJourneyFilename();
    Request(ConfigFileType::Feature, remote.featuresFilename());
    Request(ConfigFileType::Economy, remote.economyFilename());
    Request(ConfigFileType::IapConfig, remote.iapConfigFilename());
    Log::Info("S3Manager :: downloading :: journey :: " + journey);
    Request(ConfigFileType::Journey, journey);
    Request(ConfigFileType::Milestone, remote.milestoneFilename());
    Request(ConfigFileType::Booster, remote.boosterFilename());
}

void S3Manager::Request(ConfigFileType type, std::string name) {
    std::string key = ObjectKey(type, name);
    // The name is stored before the download starts, so that it is in place when the finished set
    // is announced.
    incoming_.at(IndexOf(type)).SetConfigData(type, std::move(name));
    Logger::PrintFlowLog("S3Manager :: fetching from " + key, Logger::AwsColor);
    // With no network the slot stays unfinished, so this round cannot complete and another call to
    // MakeReady is needed.
    if (ExtraUtils::IsNetworkConnected()) Run(Download(type, std::move(key)));
}

Task<> S3Manager::Download(ConfigFileType type, std::string key) {
    std::string text = co_await FetchText(key);
    if (text.empty()) {
        // The popup is raised only if no disconnection is already being dealt with. Either way the
        // slot stays unfinished and the round does not complete.
        if (ExtraUtils::isDisconnectionActive()) co_return;
        Logger::PrintFlowLog("S3Manager :: Error while fetching " + key);
        co_return EventsModel::SHOW_NO_INTERNET_POPUP.Raise();
    }
    incoming_.at(IndexOf(type)).SetData(std::move(text));
    if (!std::ranges::all_of(incoming_, &ConfigFileModel::FetchCompleted)) co_return;
    // The set is moved before the announcement because listeners read from files_. The exchange
    // also resets the FetchCompleted flags in incoming_.
    files_ = std::exchange(incoming_, {});
    AnnounceFiles();
}

void S3Manager::AnnounceFiles() {
    Logger::PrintFlowLog("Prerequisite :: Firing S3_FILES_READY");
    try {
        EventsModel::S3_FILES_READY.Raise();
    } catch (const BadConfigFile&) {
        // Read has already reported this file. Leaving here also skips the analytics event, which
        // is sent only when no listener has thrown.
        return;
    } catch (const std::exception& error) {
        return ReportBadConfig("The game's configuration", error);
    }
    using enum ConfigFileType;
    const std::string variant = fmt::format(
        "e:{} || i:{} || j:{} || f:{} || m:{}", File(ConfigFileType::Economy).EndPoint,
        File(IapConfig).EndPoint, File(Journey).EndPoint, File(Feature).EndPoint, File(Milestone).EndPoint);
    AWSEventsManager::SendEvent("ab_test_impression", {{"variant_name", variant}});
}

}  // namespace torvik
