/*
 * Registers one shared manager and fills its model from the booster file once the cloud files are
 * ready.
 */
#include "match/config/BoosterConfigManager.h"

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/config/S3Manager.h"
#include "support/Json.h"

namespace torvik {

void BoosterConfigManager::OnCreated() {
    // The first instance stays registered; a later one destroys its own node.
    if (DI::di().boosterConfigManager) {
        GetNode().Destroy();
        return;
    }
    DI::di().SetBoosterConfigManager(this);
}

void BoosterConfigManager::OnStarted() {
    EventsModel::S3_FILES_READY.Resubscribe(this, &BoosterConfigManager::MakeReady);
    // The files may have been ready before this subscribed, so an event already raised is made up
    // for here.
    if (DI::di().s3Manager && DI::di().s3Manager->isReady()) MakeReady();
}

void BoosterConfigManager::MakeReady() {
    DI::di().s3Manager->Read(ConfigFileType::Booster, [this](const std::string& text) {
        boosterConfigModel = ParseJson(text).get<BoosterConfigModel>();
    });
    Logger::PrintInfoLog("BoosterConfigManager :: Parsed Booster ::\n" + DumpJson(Json(boosterConfigModel)));
}

}  // namespace torvik
