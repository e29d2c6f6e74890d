/*
 * Decides whether the strength question must be put and announces the result to the rest of
 * start-up. CheckForReady runs once Firebase is ready and either shows the buttons or goes
 * straight to Exit. A button press passes through Select, which saves the level and then takes the
 * same way out, so listeners of PLAYER_EXPERTISE_READY need not know whether the player was asked.
 */
#include "lobby/loading/ExpertiseSelectManager.h"

#include <fmt/format.h>

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/config/FirebaseManager.h"
#include "core/saving/ProgressSaver.h"
#include "engine/input/Button.h"

namespace torvik::Expertise {
namespace {

ExpertiseLevel SavedLevel() {
    return DI::di().progressSaver->PlayerExpertise();
}

}  // namespace

void ExpertiseSelectManager::OnCreated() {
    // The first instance to register stays; a later one destroys its own node before touching the
    // view or the buttons.
    if (DI::di().expertiseSelectManager) return GetNode().Destroy();
    DI::di().SetExpertiseSelectManager(this);
    view_.view->SetActive(false);
    view_.easyButton->onClick.Subscribe(this, &ExpertiseSelectManager::OnEasySelect);
    view_.mediumButton->onClick.Subscribe(this, &ExpertiseSelectManager::OnMediumSelect);
    view_.hardButton->onClick.Subscribe(this, &ExpertiseSelectManager::OnHardSelect);
}

void ExpertiseSelectManager::OnStarted() {
    // Subscribing comes before the check, so CheckForReady is reached whether Firebase becomes
    // ready before or after this component starts.
    EventsModel::FIREBASE_READY.Subscribe(this, &ExpertiseSelectManager::CheckForReady);
    if (const auto firebase = DI::di().firebaseManager; firebase && firebase->isReady()) CheckForReady();
}

void ExpertiseSelectManager::CheckForReady() {
    Logger::PrintFlowLog(
        fmt::format("Expertise :: CheckForReady :: Previous expertise :: {}", NameOf(SavedLevel())));
    if (!DI::di().firebaseManager->Model().feConfig().expertiseEnabled) {
        Logger::PrintFlowLog("Expertise :: CheckForReady :: Skipping as expertise is disabled");
        return Exit();
    }
    if (isReady_ || SavedLevel() != ExpertiseLevel::NOT_DETERMINED) return Exit();
    view_.view->SetActive(true);
    EventsModel::EXPERTISE_SHOWING.Raise();
}

void ExpertiseSelectManager::Select(ExpertiseLevel level) {
    // The level is saved before Exit, which reads it back for the log and then wakes listeners
    // that may want it.
    DI::di().progressSaver->SetPlayerExpertise(level);
    Exit();
}

void ExpertiseSelectManager::Exit() {
    Logger::PrintFlowLog(fmt::format("Expertise :: Exiting :: with expertise :: {}", NameOf(SavedLevel())));
    // Set before the event is raised, so that a listener asking isReady() gets true. It is also
    // set when the question was skipped.
    isReady_ = true;
    if (view_.view) view_.view->Destroy();
    Logger::PrintFlowLog("Prerequisite :: Firing PLAYER_EXPERTISE_READY");
    EventsModel::PLAYER_EXPERTISE_READY.Raise();
}

}  // namespace torvik::Expertise
