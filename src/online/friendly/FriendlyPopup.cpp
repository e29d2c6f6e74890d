/*
 * Asks the server for a room of the chosen level, shares its id, and starts the battle when
 * sharing is complete. ShareNewRoom leaves the room in GameRuntimeData, and StartPVF finds it
 * there on ON_SHARING_COMPLETE, so the room must be stored before it is shared. Close and JustHide
 * both stop a request that is still running.
 */
#include "online/friendly/FriendlyPopup.h"

#include "backend/protocol/Procedures.h"
#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/ExtraUtils.h"
#include "core/GameRuntimeData.h"
#include "core/sound/Sounds.h"
#include "economy/EconomyManager.h"
#include "online/Sorry.h"
#include "online/battle/PVPGameManager.h"
#include "online/client/NakamaClient.h"
#include "support/Json.h"
#include "support/Log.h"

namespace torvik::PVP::view {

void FriendlyPopup::Show(Action onCloseListener) {
    Popup::Show(std::move(onCloseListener));
    GetNode().SetActive(true);
    EventsModel::ON_SHARING_COMPLETE.Resubscribe(this, &FriendlyPopup::StartPVF);
    // A level is chosen from the start, so NativeShare works without a tap on one.
    DifficultySelector("MEDIUM");
}

void FriendlyPopup::Close() {
    Popup::Close();
    Hide();
}

void FriendlyPopup::JustHide() {
    Popup::JustHide();
    Hide();
}

void FriendlyPopup::Hide() {
    // A room that arrived now would waylay the player's next battle.
    request_.Stop();
    GetNode().SetActive(false);
}

void FriendlyPopup::DifficultySelector(const std::string& level) {
    // The level names are also node names: each entry of kLevels needs a child of that name with a
    // "tick" under it.
    for (const char* name : kLevels) SetActiveTick(level, name);
    selectedLevel_ = level;
    view_.ShareButtonTray->SetActive(true);
}

void FriendlyPopup::SetActiveTick(const std::string& currentLevel, const std::string& levelName) const {
    GetNode().Find(levelName)->Find("tick")->SetActive(currentLevel == levelName);
}

void FriendlyPopup::NativeShare(int type) {
    // A second tap during a request is ignored, so one room is asked for at a time.
    if (request_.IsRunning() || std::ranges::find(kLevels, selectedLevel_) == kLevels.end()) return;
    request_ = Run(ShareNewRoom(selectedLevel_, type));
}

Task<> FriendlyPopup::ShareNewRoom(std::string level, int type) {
    try {
        const std::string request =
            DumpJson(FriendlyRequestPayload{level, DI::di().economyManager->GetSelfElo()});
        const std::string reply = co_await DI::di().nakamaClient->RequestFriendlyBattle(request);
        const std::string roomId = ParseJson(reply).get<FriendlyResponsePayload>().matchId;
        // Thrown to reach the clean-up below, since sharing an empty id would invite a friend to
        // nothing.
        if (roomId.empty()) throw std::runtime_error("The reply names no room");
        GameRuntimeData::SetFriendlyMatchId(roomId, level, false);
        view_.textShare->ShareText(roomId, level, type);
        Log::Info("NativeShare :: sharing matchId = " + roomId);
    } catch (const std::exception& error) {
        Log::Info(std::string("Error :: NativeShare :: ") + error.what());
        // Forgets the room, so that a later StartPVF does not start a battle in it.
        GameRuntimeData::ResetFriendlyMatchId();
        ClosePopup();
        // Offline, the watchdog says why.
        if (ExtraUtils::IsNetworkConnected()) ShowSorry();
    }
}

void FriendlyPopup::StartPVF() {
    OndrixUtils::StopAllSoundFX();
    // A share that was dismissed has let go of its room.
    if (!GameRuntimeData::friendlyRoomId().empty()) DI::di().pvpGameManager->OnPvfStart();
    ClosePopup();
}

}  // namespace torvik::PVP::view
