/*
 * Makes the first instance the shared one, parses the offer file when the economy is ready, and
 * passes the signal on as IAP_CONFIG_READY.
 */
#include "economy/config/IAPConfigManager.h"

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/config/S3Manager.h"
#include "core/saving/JsonConverter.h"
#include "economy/config/ServerEconomyManager.h"

namespace torvik::Economy::IAPConfig {

void IAPConfigManager::OnCreated() {
    if (DI::di().iapConfigManager) return GetNode().Destroy();
    DI::di().SetIapConfigManager(this);
}

void IAPConfigManager::OnStarted() {
    EventsModel::SERVER_ECO_READY.Resubscribe(this, &IAPConfigManager::MakeReady);
    // The economy may have been announced before this component started. Without this check it
    // would wait for an event that has already gone by.
    if (const auto& economy = DI::di().serverEconomyManager; economy && economy->isReady()) MakeReady();
}

void IAPConfigManager::MakeReady() {
    DI::di().s3Manager->Read(ConfigFileType::IapConfig, [this](const std::string& text) {
        configModel_ = JsonConverter::FromJson<IAPConfigModel>(text);
    });
    Logger::PrintFlowLog("IAPConfigManager :: Parsed IapConfig ::\n" + JsonConverter::ToJson(configModel_));
    // Set before the event, so that a listener that asks isReady() is told true.
    isReady_ = true;
    Logger::PrintFlowLog("Prerequisite :: Firing IAP_CONFIG_READY");
    EventsModel::IAP_CONFIG_READY.Raise();
}

}  // namespace torvik::Economy::IAPConfig
