/*
 * Builds the shared services on first use and announces when start-up is over. Compose stores how
 * the services are made and checked, and di() then builds them through BuildServices, which also
 * subscribes to NAKAMA_READY. That event, or a direct call, leads to OnAPrerequisiteReady, which
 * raises ALL_PREREQUISITES_READY when the check passes and so releases work held by
 * WhenPrerequisitesReady.
 */
#include "core/DI.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/MainThreadDispatcher.h"
#include "core/time/DateTimeProvider.h"

namespace torvik {
namespace {

const DI::Composition& Composed() {
    const DI::Composition& composition = ProcessState<DI::Composition>();
    // Both functions are required: BuildServices needs one and the readiness check the other.
    if (!composition.makeServices || !composition.readPrerequisites)
        throw std::logic_error("DI :: nothing has said how the services are made");
    return composition;
}

}  // namespace

void DI::Compose(Composition composition) {
    ProcessState<Composition>() = composition;
}

DI& DI::di() {
    DI& di = ProcessState<DI>();
    // Not in the constructor, so that the services can reach one another while they are being built.
    if (!std::exchange(di.isBuilt_, true)) di.BuildServices();
    return di;
}

void DI::BuildServices() {
    Composed().makeServices(*this);
    placeholderTime_ = std::make_shared<DateTimeProvider>();
    // The entry is set from a raw pointer, so placeholderTime_ is what keeps the provider alive.
    dateTimeProvider = placeholderTime_.get();
    EventsModel::NAKAMA_READY.Subscribe(this, &DI::OnAPrerequisiteReady);
}

bool DI::IsPrerequisitesReady() const {
    const std::vector<Prerequisite> prerequisites = Composed().readPrerequisites(*this);
    std::string line = "DI :: IsPrerequisitesReady";
    for (const auto& [name, isReady] : prerequisites) {
        line += fmt::format(" :: {}={}", name, isReady ? Logger::NameOf(*isReady) : "");
    }
    Logger::PrintInfoLog(line);
    // An absent prerequisite counts as not ready, since an empty optional never equals true. In
    // the log line it shows as its name and a bare equals sign.
    return std::ranges::all_of(prerequisites, [](const Prerequisite& step) { return step.isReady == true; });
}

void DI::WhenPrerequisitesReady(Action work) {
    if (IsPrerequisitesReady()) return work();
    // OnAPrerequisiteReady raises this event, so held work waits for a later check there to pass.
    EventsModel::ALL_PREREQUISITES_READY.Subscribe(
        this, [work = std::move(work)]() mutable { std::exchange(work, {})(); });
}

void DI::OnAPrerequisiteReady() {
    // Checked once: the check only reads flags, so a second would only repeat its log line.
    const bool isReady = IsPrerequisitesReady();
    Logger::PrintFlowLog(fmt::format("DI :: OnAPrerequisiteReady :: Checking = {}", Logger::NameOf(isReady)));
    if (!isReady) return;
    Logger::PrintFlowLog("DI :: All prerequisites are ready.");
    Logger::PrintFlowLog("Prerequisite :: Firing ALL_PREREQUISITES_READY");
    EventsModel::ALL_PREREQUISITES_READY.Raise();
}

void DI::OnMainThread(Action action) const {
    mainThreadDispatcher->Enqueue(std::move(action));
}

// The entry is stored before the event is raised, so that a subscriber can already reach it
// through DI. The setters below keep the same order.
void DI::SetEnvManager(Ref<EnvManager> entry) {
    envManager = std::move(entry);
    EventsModel::ENV_INITIALIZED.Raise();
}

void DI::SetFirebaseManager(Ref<FirebaseManager> entry) {
    firebaseManager = std::move(entry);
    EventsModel::FIREBASE_INITIALIZED.Raise();
}

void DI::SetS3Manager(Ref<S3Manager> entry) {
    s3Manager = std::move(entry);
    EventsModel::S3_INITIALIZED.Raise();
}

void DI::SetPlayerJourneyManager(Ref<PlayerJourneyManager> entry) {
    journeyManager = std::move(entry);
    EventsModel::JOURNEY_INITIALIZED.Raise();
}

void DI::SetServerEconomyManager(Ref<ServerEconomyManager> entry) {
    serverEconomyManager = std::move(entry);
    EventsModel::SERVER_ECO_INITIALIZED.Raise();
}

void DI::SetBoosterConfigManager(Ref<BoosterConfigManager> entry) {
    boosterConfigManager = std::move(entry);
    EventsModel::BOOSTER_CONFIG_INITIALIZED.Raise();
}

}  // namespace torvik
