/*
 * Fills the feature switches from the cloud file each time S3_FILES_READY is raised, and gives
 * other code a short way to read them. The constructor subscribes, so the manager has to exist
 * before the event is raised.
 */
#include "core/config/FeatureSwitchManager.h"

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/config/S3Manager.h"
#include "core/saving/JsonConverter.h"
#include "core/saving/ProgressSaver.h"

namespace torvik {

TORVIK_JSON_FIELDS(ServerFileInfoModel, version, date);
TORVIK_JSON_FIELDS(FeatureSwitchModel, entreeFeeEnabled, hintsEnabled, retryEnabled, extraTimeEnabled, info,
                   serverlessEnabled, enableNewOppBehaviour, isRocketTimerEnabled, notificationEnabled,
                   baseTimeForNotification, friendlyMatchEnabled, minAppVersion, freeMatchesStart,
                   freeMatchesEnd, minOppBehaviour, maxOppBehaviour, noTimerMatch, multiplierFTUEBattelNumber,
                   multiplierFTUEPuzzelNumber, rocketTimerStart, rocketTimerEnd, maxMMTime,
                   botBattleFeeEnabled, mmWaitForFriendJoinTime, sharedServer);

FeatureSwitchManager::FeatureSwitchManager() {
    EventsModel::S3_FILES_READY.Subscribe(this, &FeatureSwitchManager::OnS3FilesReady);
}

void FeatureSwitchManager::OnS3FilesReady() {
    DI::di().s3Manager->Read(ConfigFileType::Feature, [this](const std::string& text) {
        // Replaces the whole model, so values from SetModel or an earlier file do not linger where
        // the new file leaves a field out.
        model_ = JsonConverter::FromJson<FeatureSwitchModel>(text);
    });
    Logger::PrintInfoLog("FeatureSwitchManager :: Parsed :: " + JsonConverter::ToJson(model_));
}

const FeatureSwitchModel& FeatureSwitches() {
    return DI::di().featureSwitchManager->model();
}

// A MatchCount of 0 gives battle 1, which is free by the default window of 1 to 2.
int CurrentBattleNumber() {
    return DI::di().progressSaver->MatchCount() + 1;
}

}  // namespace torvik
