/*
 * Supplies the locator with two functions: one makes seven long-lived services, the other reports
 * how far the prerequisites of start-up have come. ComposeServices only hands them over as
 * pointers, so when they run is up to DI.
 */
#include "app/Services.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/DI.h"
#include "core/analytics/AnalyticsProgressSaver.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/config/FirebaseManager.h"
#include "core/config/S3Manager.h"
#include "core/saving/ProgressSaver.h"
#include "core/time/SystemDateTime.h"
#include "economy/EconomyManager.h"
#include "economy/InventoryManager.h"
#include "economy/ads/AdCooldownManager.h"
#include "economy/config/ServerEconomyManager.h"
#include "lobby/loading/ExpertiseSelectManager.h"
#include "online/client/NakamaClient.h"

namespace torvik {
namespace {

// The order is that of their handlers on the readiness events.
void MakeServices(DI& di) {
    di.progressSaver = std::make_shared<ProgressSaver>();
    di.economyManager = std::make_shared<EconomyManager>();
    di.analyticsProgressSaver = std::make_shared<AnalyticsProgressSaver>();
    di.featureSwitchManager = std::make_shared<FeatureSwitchManager>();
    di.adCooldownManager = std::make_shared<AdCooldownManager>();
    di.dateTime = std::make_shared<SystemDateTime>();
    di.inventoryManager = std::make_shared<InventoryManager>();
}

// Keeps three answers apart: no value when the service does not exist, false when it exists but is
// not ready, and true when it is ready.
DI::Prerequisite Read(std::string_view name, const auto& entry) {
    return {name, entry ? std::optional(entry->isReady()) : std::nullopt};
}

// Only the economy and inventory managers here are made by MakeServices. The other five are set
// elsewhere, so a null pointer must remain a valid answer.
std::vector<DI::Prerequisite> ReadPrerequisites(const DI& di) {
    return {Read("firebaseManager", di.firebaseManager),
            Read("expertiseSelectManager", di.expertiseSelectManager),
            Read("s3Manager", di.s3Manager),
            Read("serverEconomyManager", di.serverEconomyManager),
            Read("economyManager", di.economyManager),
            Read("inventoryManager", di.inventoryManager),
            Read("nakamaClient", di.nakamaClient)};
}

}  // namespace

void ComposeServices() {
    // Both functions take the DI as a parameter and capture nothing, which lets plain pointers
    // serve.
    DI::Compose({.makeServices = &MakeServices, .readPrerequisites = &ReadPrerequisites});
}

}  // namespace torvik
