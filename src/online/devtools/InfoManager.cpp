/*
 * Fills the tester's panel from events, each text as its source becomes known: version and file
 * names once the prerequisites are ready, the journey's file after PLAYER_EXPERTISE_READY, battle
 * and puzzle as a match names them. The texts are written whether or not the menu is open, so
 * opening it needs no refresh.
 */
#include "online/devtools/InfoManager.h"

#include <fmt/format.h>

#include "backend/protocol/BattleMessages.h"
#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/config/FirebaseManager.h"
#include "online/battle/PVPEventsModel.h"
#include "online/battle/PVPGameManager.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "support/Log.h"

namespace torvik {

void InfoManager::OnStarted() {
    view_.InfoMenu->SetActive(false);
    view_.InfoButton->SetActive(true);
    Log::Info("Info menu can be displayed now");
    DI::di().WhenPrerequisitesReady({this, &InfoManager::ShowFileNames});
    EventsModel::PLAYER_EXPERTISE_READY.Subscribe(this, &InfoManager::ShowJourneyName);
    PVPEventsModel::ON_BATTLE_INIT.Subscribe(this, &InfoManager::OnBattleInit);
    PVPEventsModel::ON_PUZZLE_START.Subscribe(this, &InfoManager::OnPuzzleStart);
}

void InfoManager::ShowInfo() const {
    // Read from the node and not from a flag, so the toggle stays right if other code shows or
    // hides the menu.
    const bool shows = !view_.InfoMenu->IsActive();
    view_.InfoMenu->SetActive(shows);
    Logger::PrintInfoLog(
        fmt::format("InfoManager :: InfoButton clicked :: Showing = {}", Logger::NameOf(shows)));
}

void InfoManager::ShowFileNames() const {
    const FirebaseRemoteConfigModel& files = DI::di().firebaseManager->Model();
    view_.AppVersionText->SetText("v" + Platform::Current().device->appVersion);
    view_.economyVariant->SetText(files.economyFilename());
    view_.featureVariant->SetText(files.featuresFilename());
    view_.milestoneVariant->SetText(files.milestoneFilename());
}

void InfoManager::ShowJourneyName() const {
    view_.journeyVariant->SetText(DI::di().firebaseManager->Model().GetJourneyFilename());
}

void InfoManager::OnBattleInit(const BattleInit& init) const {
    // Outside PvP the text keeps what it had, which may be the id of an earlier battle.
    if (DI::di().pvpGameManager->isPvP()) view_.BattleN->SetText(init.battleConfig.battleId);
}

void InfoManager::OnPuzzleStart(const PuzzleStart& start, bool /*isDuplicate*/) const {
    // A duplicate start needs no check, as the text is simply overwritten.
    view_.puzzleId->SetText(start.puzzleId);
}

}  // namespace torvik
