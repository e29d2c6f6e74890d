// What travels within a live battle: messages both ways, the heartbeat, and the watch for silence.
#include <fmt/format.h>

#include "backend/protocol/OpCode.h"
#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/ExtraUtils.h"
#include "core/popups/PopupModels.h"
#include "engine/base/Time.h"
#include "online/battle/PVPBattleDataManager.h"
#include "online/battle/PVPEventsModel.h"
#include "online/battle/PVPGameManager.h"
#include "online/client/NakamaClient.h"
#include "support/Json.h"
#include "support/Log.h"

namespace torvik::PVP {
namespace {

// How long the kick waits after the popup. With the default delay the player leaves about 45
// seconds after the last message: 40 of silence and 5 here.
constexpr float kSecondsBeforeKick = 5;

}  // namespace

void PVPGameManager::OnFrame() {
    // Outside a live battle the count stays at 0, so the first heartbeat goes out about 8 seconds
    // after the mode turns live. Overshoot is dropped: 7.9 plus a frame of 0.2 sends at 8.1 and
    // starts again from 0.
    timeSinceLastHeartbeat_ = isPvP() ? timeSinceLastHeartbeat_ + Time::RealDelta() : 0;
    if (timeSinceLastHeartbeat_ < HEARTBEAT_DELAY) return;
    timeSinceLastHeartbeat_ = 0;
    SendMessage(OpCode::HEARTBEAT_FE, "");
}

void PVPGameManager::SendMessage(int opCode, const std::string& msg) {
    // Does not wait, and the caller is not told how it went. Each message has a routine of its
    // own, so one that is retried can go out after a later one.
    Run(Send(opCode, msg));
}

// Takes the text by value, because the routine can outlive the caller's string. It makes up to two
// attempts, the second without a pause; if both fail, the message is dropped and only the log
// tells of it.
Task<> PVPGameManager::Send(int opCode, std::string msg) {
    for (const bool isSecondAttempt : {false, true}) {
        Log::Info(fmt::format("PVPGameManager :: Sending message. Opcode={} :: msg = {}", opCode, msg));
        try {
            if (!currentMatch) throw ServiceError(0, "No match is joined");
            co_await DI::di().nakamaClient->socket().SendToMatch({MatchId(), opCode, msg});
            co_return;
        } catch (const ServiceError& error) {
            Log::Info(fmt::format("Error :: PVPGameManager :: SendMessage :: Exception :: {}\n{}",
                                  error.what(), msg));
            if (!isSecondAttempt) Log::Info("Error :: PVPGameManager :: SendMessage :: Retrying...");
        }
    }
}

void PVPGameManager::OnReceivedMatchState(const MatchMessage& message) {
    Log::Info(fmt::format("PVPGameManager :: OnReceivedMatchState :: {}", message.opCode));
    // A match that the player has walked away from may still be talking.
    if (!currentMatch || message.matchId != currentMatch->id) return;
    // Comes before the dispatch, so a message that cannot be read still counts as a sign of life.
    OnMsgReceived(false);
    try {
        // EMPTY is not JSON, so a check that parses it throws and ends in the handler below, and
        // the next message is handled as usual.
        Dispatch(message.opCode, message.body.empty() ? "EMPTY" : message.body);
    } catch (const Json::exception& error) {
        Log::Warning(fmt::format("INCOMING :: unreadable message {} :: {}", message.opCode, error.what()));
    }
}

void PVPGameManager::Dispatch(int opCode, const std::string& body) {
    PVPBattleDataManager& data = *PVPBattleDataManager::instance();
    switch (opCode) {
        case OpCode::PLAYER_ONLINE_CHANGE:
            Log::Info("INCOMING :: PLAYER_ONLINE_CHANGE :: \n" + body);
            return PVPEventsModel::ON_OPP_ONLINE_STATE_CHANGE.Raise(ParseJson(body).get<PlayerInfoMsg>());
        case OpCode::FRIENDLY_INIT: return data.CheckFriendlyInitData(body);
        // The battle does not count as ongoing until its INIT is accepted, so true is needed here
        // to start the watch. An INIT that is refused is under watch too.
        case OpCode::INIT: OnMsgReceived(true); return data.CheckBattleInitData(body);
        case OpCode::PUZZLE_START: return data.CheckPuzzleStart(body);
        case OpCode::MOVE_ACK: return Log::Info("INCOMING :: MOVE_ACK :: \n" + body);
        case OpCode::MOVE_BROADCAST: return data.CheckMoveBroadcast(body);
        case OpCode::PUZZLE_END: return data.CheckPuzzleEnd(body);
        case OpCode::BATTLE_END:
            data.CheckBattleEnd(body);
            // An end that was not accepted leaves the battle running, and so under watch.
            return OnMsgReceived(false);
        case OpCode::RELAY_REMATCH_REQUEST: return data.CheckRematchRequestData(body);
        case OpCode::RELAY_REMATCH_RESPONSE: return data.CheckRematchResponseData(body);
        case OpCode::REMATCH_REQUEST_ACK: return data.CheckRematchRequestAck(body);
        case OpCode::HINT_BROADCAST: return data.CheckHintBroadcast(body);
        case OpCode::RETRY_BROADCAST: return data.CheckRetryBroadcast(body);
        case OpCode::EXTRA_TIME_BROADCAST: return data.CheckExtraTimeBroadcast(body);
        default:
            Log::Info(fmt::format("INCOMING :: Invalid Opcode received. opcode={}\ndata{}", opCode, body));
    }
}

// Starts the count of silence again from zero. Unless an INIT has just come or a battle is
// ongoing, it only stops the timer, which is how an accepted BATTLE_END ends the watch.
void PVPGameManager::OnMsgReceived(bool isInit) {
    StopMsgWaitTimer();
    const Ref<PVPBattleDataManager> data = PVPBattleDataManager::instance();
    if (data && (isInit || data->isPvpGameplayOngoing()))
        waitForMessageRoutine_ = Run(DisconnectOnNoMessage());
}

Task<> PVPGameManager::DisconnectOnNoMessage() {
    co_await Seconds(waitForAnyMsgDelay);
    Log::Info("PVPGameManager :: DisconnectOnNoMessage :: Disconnecting on no message");
    // A routine of its own, which a late message does not call off.
    Run(KickToLobby());
}

Task<> PVPGameManager::KickToLobby() {
    const Ref<ExtraUtils> watchdog = DI::di().extraUtils;
    // A disconnection that is already active gets no second popup, but the kick still follows.
    if (!ExtraUtils::isDisconnectionActive()) {
        EventsModel::ShowPopup.Raise(
            PopupType::NO_NETWORK,
            PopupModels::OfflinePopupModel{{watchdog.Get(), &ExtraUtils::ShowLoadingPanel}, "Try Again"});
    }
    co_await Seconds(kSecondsBeforeKick);
    Log::Info("PVPGameManager :: KickToLobby :: Kicking to Lobby");
    // With the network up, nothing else would ever take the popup's loading panel away.
    if (ExtraUtils::isConnected()) watchdog->RemoveLoadingPanel();
    // Raises ON_BATTLE_ABANDONED on the way if the battle is still ongoing.
    ExitToLobby();
}

}  // namespace torvik::PVP
