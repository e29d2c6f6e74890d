/*
 * Loads the economy and its ladder as one unit. Once the downloaded files are ready, MakeReady
 * parses both into local models, checks each and then the two against each other, and only then
 * stores them and raises SERVER_ECO_READY. IAPConfigManager waits for that event before it reads
 * its own file.
 */
#include "economy/config/ServerEconomyManager.h"

#include <fmt/format.h>

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/config/S3Manager.h"
#include "core/saving/JsonConverter.h"
#include "support/Log.h"

namespace torvik::Economy::Server {

void ServerEconomyManager::OnCreated() {
    // The first instance stays as the shared one; a later one removes its own node.
    if (DI::di().serverEconomyManager) return GetNode().Destroy();
    DI::di().SetServerEconomyManager(this);
}

void ServerEconomyManager::OnStarted() {
    EventsModel::S3_FILES_READY.Resubscribe(this, &ServerEconomyManager::MakeReady);
    // Covers files that were ready before this component started, for which no further event need
    // come.
    if (const auto& files = DI::di().s3Manager; files && files->isReady()) MakeReady();
}

void ServerEconomyManager::MakeReady() {
    // Neither model is replaced unless both files are sound.
    ServerEconomyModel economy;
    ServerMilestoneModel milestones;
    const S3Manager& files = *DI::di().s3Manager;
    // The economy has to be read first: RequireSameLadder compares the milestone file with it and
    // needs the map that PostInit builds. The lambdas fill local variables, so this relies on Read
    // running them before it returns.
    files.Read(ConfigFileType::Economy, [&](const std::string& text) {
        economy = JsonConverter::FromJson<ServerEconomyModel>(text);
        economy.PostInit();
        RequirePlayable(economy);
    });
    Logger::PrintInfoLog(fmt::format(
        "ServerEconomyModel :: PostInit :: Populated maps :: bigMilestoneMap = {} :: subMilestoneMap = {}",
        economy.bigMilestoneMap().size(), economy.subMilestoneMap().size()));
    files.Read(ConfigFileType::Milestone, [&](const std::string& text) {
        milestones = JsonConverter::FromJson<ServerMilestoneModel>(text);
        RequireSameLadder(economy, milestones);
    });
    ecoModel_ = std::move(economy);
    milestoneModel_ = std::move(milestones);

    // Logged from the members, as the local models have been moved from.
    Logger::PrintFlowLog("ServerEconomyManager :: Parsed Economy ::\n" + DescribeWithMaps(ecoModel_));
    Logger::PrintFlowLog("ServerEconomyManager :: Parsed Milestone ::\n" +
                         JsonConverter::ToJson(milestoneModel_));
    // Set before the event, because listeners may ask isReady() while they handle it.
    isReady_ = true;
    Logger::PrintFlowLog("Prerequisite :: Firing SERVER_ECO_READY");
    EventsModel::SERVER_ECO_READY.Raise();
}

// The third arena gives 2. RequireSameLadder has matched the order of both files, so the index
// fits `bigMilestones` as well. Before the files are loaded the list is empty and the answer is
// -1.
int ServerEconomyManager::GetMSIndex(std::string_view msID) const {
    const auto& arenas = milestoneModel_.milestones;
    const auto found = std::ranges::find(arenas, msID, &MilestonesModel::id);
    if (found == arenas.end()) return -1;
    const int index = static_cast<int>(found - arenas.begin());
    Log::Info(
        fmt::format("ServerEconomyManager :: GetMSIndex :: Milestone {} found at index {}", msID, index));
    return index;
}

}  // namespace torvik::Economy::Server
