// Joining and leaving battles. What travels within one is in PVPGameManagerMessages.cpp.
#include "online/battle/PVPGameManager.h"

#include "backend/protocol/Names.h"
#include "backend/protocol/Procedures.h"
#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/GameRuntimeData.h"
#include "economy/EconomyManager.h"
#include "online/battle/BattleJourney.h"
#include "online/battle/PVPBattleDataManager.h"
#include "online/battle/PVPEventsModel.h"
#include "online/client/NakamaClient.h"
#include "support/Json.h"
#include "support/Log.h"

namespace torvik::PVP {
namespace {

// In seconds. Resume uses it in place of the default 40 until an INIT has been accepted.
constexpr float kSilenceSecondsAfterJoin = 35;

NakamaClient& Server() {
    return *DI::di().nakamaClient;
}

// The opponent wrote this text, so it may be anything.
SelfMetaData MetaDataOf(const User& user) {
    try {
        return ParseJson(user.metadata).get<SelfMetaData>();
    } catch (const Json::exception&) {
        // Text that is not JSON and JSON of the wrong shape both end here, so the opponent gets
        // default details and the look-up goes on.
        return {};
    }
}

}  // namespace

// Works without an opponent too: the id and name are then empty. The trophies come from the
// opponent's own metadata, the rating from the battle data.
OppDetails PVPGameManager::OpponentDetails() const {
    const User account = oppAccount.value_or(User{});
    const SelfMetaData& metadata = Server().oppMetaData;
    const Ref<PVPBattleDataManager> battle = PVPBattleDataManager::instance();
    return {.nakamaId = account.id,
            .username = backend::names::ToLower(account.username),
            .dp = metadata.profile.dp,
            // Their own, as the server has it: 0 when it knows none.
            .elo = battle ? battle->OpponentRating().value_or(0) : 0,
            .trophy = metadata.economy.trophy};
}

void PVPGameManager::OnCreated() {
    // The first manager stays. A later one destroys its node before it has registered or
    // subscribed to anything.
    if (DI::di().pvpGameManager) return GetNode().Destroy();
    DI::di().SetPvpGameManager(*this);
    DI::di().SetCurrentBattle(*this);

    PVPEventsModel::SEND_MESSAGE.Resubscribe(this, &PVPGameManager::SendMessage);
    // Each sign-in makes a new socket.
    EventsModel::NAKAMA_READY.Resubscribe(this, &PVPGameManager::HookSocket);
    // The client may have signed in before this manager existed. NAKAMA_READY has then already
    // passed, and the socket must be hooked here.
    if (DI::di().nakamaClient && Server().isReady()) HookSocket();
    // The silence so far was the network's. Counting afresh still ends a battle whose rejoin fails.
    EventsModel::ON_INTERNET_RESTORED.Resubscribe(this, &PVPGameManager::StartMsgWaitTimer);
}

// Wraps each handler so that it runs on the main thread. The wrapper first checks that the manager
// still exists, and it captures a copy of the event, because the reference need not outlive the
// callback.
void PVPGameManager::HookSocket() {
    const auto posted = [this]<class Handler>(Handler handler) {
        return [self = Ref(this), handler](const auto& event) {
            if (self)
                DI::di().OnMainThread({self.Get(), [self, handler, event] { (*self.*handler)(event); }});
        };
    };
    RealtimeSocket::Handlers& on = Server().socket().on;
    on.matchmakerMatched = posted(&PVPGameManager::OnMatchmakerMatched);
    on.matchPresence = posted(&PVPGameManager::OnMatchPresence);
    on.matchMessage = posted(&PVPGameManager::OnReceivedMatchState);
}

std::string PVPGameManager::selfPid() const {
    return Server().selfAccount().value().id;
}

void PVPGameManager::OnMatchmakerMatched(const MatchmakerMatched& matched) {
    // JoinMatched fills currentMatch before it waits, so a second match that comes during the join
    // is ignored as well.
    if (!currentMatch && !isSearchOver_) joining_ = Run(JoinMatched(matched.matchId));
}

Task<> PVPGameManager::JoinMatched(std::string matchId) {
    // The referee's first messages can be handled before this routine sees the reply.
    currentMatch = JoinedMatch{.id = matchId};
    try {
        currentMatch = co_await Server().socket().JoinMatch(matchId);
    } catch (const ServiceError& error) {
        Log::Warning(std::string("PVPGameManager :: the match could not be joined :: ") + error.what());
        // The placeholder has to go, or OnMatchmakerMatched would turn down later matches.
        currentMatch.reset();
        co_return;
    }
    Resume(PvpGameMode::PVP);
}

// Leaves the mode unset on success: JoinFriendlyResume or JoinPVPResume sets it later. The
// difficulty is only logged.
Task<bool> PVPGameManager::JoinFriendly(std::string matchId, std::string difficulty) {
    Log::Info("PVPGameManager :: JoinFriendly :: " + matchId + " :: " + difficulty);
    currentMatch = JoinedMatch{.id = matchId};
    try {
        currentMatch = co_await Server().JoinFriendly(matchId);
    } catch (const ServiceError& error) {
        Log::Warning(std::string("PVPGameManager :: JoinFriendly :: ") + error.what());
        currentMatch.reset();
    }
    if (currentMatch) co_return true;
    // Left in place, the room would waylay the player's next battle.
    GameRuntimeData::ResetFriendlyMatchId();
    OnGameExit();
    co_return false;
}

void PVPGameManager::JoinFriendlyResume() {
    Resume(PvpGameMode::PVF);
}

void PVPGameManager::JoinPVPResume() {
    Resume(PvpGameMode::PVP);
}

void PVPGameManager::Resume(PvpGameMode mode) {
    pvpGameMode_ = mode;
    // An accepted INIT has set a delay that suits its puzzles.
    if (!PVPBattleDataManager::instance()->isInitProcessed()) waitForAnyMsgDelay = kSilenceSecondsAfterJoin;
    // Before an accepted INIT this only stops the timer; after one it starts the watch afresh.
    OnMsgReceived(false);
    if (oppAccount) {
        // The look-up may have finished before this point, so the event is raised again. Listeners
        // can hear it twice for one battle.
        PVPEventsModel::OnOpponentFound.Raise();
    } else if (currentMatch) {
        // These were in the match when the player joined. Those who come later arrive through
        // OnMatchPresence.
        FindOpponentAmong(currentMatch->presences);
    }
}

void PVPGameManager::OnMatchPresence(const MatchPresence& presence) {
    Log::Info("PVPGameManager :: OnMatchPresence :: " + DumpJson(presence));
    if (presence.matchId == MatchId()) FindOpponentAmong(presence.joins);
}

void PVPGameManager::FindOpponentAmong(const std::vector<std::string>& userIds) {
    // The player's own id may be in the list: with self "a" and the list "a", "b", this picks "b".
    // A list with nobody else changes nothing.
    const auto other = std::ranges::find_if(userIds, [&](const std::string& id) { return id != selfPid(); });
    if (other != userIds.end()) UpdateOpp(*other);
}

void PVPGameManager::UpdateOpp(const std::string& pid) {
    // A failed look-up leaves oppAccount empty, so the next presence that names the opponent tries
    // again.
    if (!oppAccount && !lookUp_.IsRunning()) lookUp_ = Run(LookUpOpponent(pid));
}

Task<> PVPGameManager::LookUpOpponent(std::string pid) {
    try {
        oppAccount = co_await Server().FindUserById(pid);
    } catch (const ServiceError& error) {
        Log::Warning(std::string("PVPGameManager :: UpdateOpp :: ") + error.what());
        co_return;
    }
    // Stored before the event, so that a listener calling OpponentDetails finds it in place.
    Server().oppMetaData = MetaDataOf(*oppAccount);
    PVPEventsModel::OnOpponentFound.Raise();
}

void PVPGameManager::LeaveMatch() {
    if (!currentMatch) return;
    // The reply changes nothing: a match that cannot be left has gone already.
    Server().socket().LeaveMatch(currentMatch->id);
    currentMatch.reset();
}

// LeaveMatch goes first. The placeholder id from JoinMatched lets it leave even a match whose join
// has not been answered. Both routines are then stopped, so that a late reply cannot bring back a
// match or an opponent.
void PVPGameManager::SettleForBot() {
    LeaveMatch();
    isSearchOver_ = true;
    joining_.Stop();
    lookUp_.Stop();
    StopMsgWaitTimer();
    PVPBattleDataManager::instance()->resetOnResultExit();
    OnPvbStart();
}

Task<bool> PVPGameManager::FetchBattleConfigForPvB() {
    try {
        const std::string request = DumpJson(RequestBattleConfig{DI::di().economyManager->GetSelfElo()});
        const std::string reply =
            co_await Server().client().Rpc(Server().session(), Procedure::kFetchNewBattleConfig, request);
        Log::Info("PVPGameManager :: FetchBattleConfigForPvB :: " + reply);
        auto config = ParseJson(reply).get<BattleConfig>();
        // Thrown to the handler below, so an incomplete battle ends as false, like a failed call,
        // and battleConfig stays untouched.
        if (!DI::di().battleJourney->IsPlayable(config) || !HasBotChances(config))
            throw std::runtime_error("The battle is incomplete");
        // A live opponent who came at the last moment has brought a battle of their own.
        if (!isPvB() || PVPBattleDataManager::instance()->isInitProcessed()) co_return false;
        battleConfig = std::move(config);
    } catch (const std::exception& error) {
        Log::Warning(std::string("PVPGameManager :: FetchBattleConfigForPvB :: ") + error.what());
        co_return false;
    }
    FillJourneyNodesForNakamaGames(battleConfig);
    co_return true;
}

void PVPGameManager::FillJourneyNodesForNakamaGames(const BattleConfig& config) {
    DI::di().battleJourney->FillJourneyNodesForNakamaGames(config);
}

void PVPGameManager::OnGameExit() {
    // Must come before the resets, which clear the mode, the opponent and the match that listeners
    // may still read.
    if (const auto keeper = PVPBattleDataManager::instance(); keeper && keeper->isPvpGameplayOngoing())
        PVPEventsModel::ON_BATTLE_ABANDONED.Raise();
    // resetOnResultExit leaves this flag as it is, so a full exit has to clear it here.
    isRematch = false;
    resetOnResultExit();
    PVPBattleDataManager::instance()->resetOnResultExit();
}

std::optional<float> PVPGameManager::PlayerOfflineDelay() const {
    const auto keeper = PVPBattleDataManager::instance();
    // There is no value until an INIT is accepted, so a caller needs an answer of its own for that
    // case.
    if (!keeper || !keeper->GetBattleInitData()) return std::nullopt;
    return keeper->GetBattleInitData()->config.playerOfflineDelay;
}

void PVPGameManager::resetOnResultExit() {
    pvpGameMode_ = PvpGameMode::NOT_PLAYING;
    oppAccount.reset();
    currentMatch.reset();
    battleConfig = {};
    isSearchOver_ = false;
    // A reply that came after the reset would otherwise fill currentMatch or oppAccount again for
    // a battle that is over.
    joining_.Stop();
    lookUp_.Stop();
    StopMsgWaitTimer();
}

void PVPGameManager::ExitToLobby() {
    OnGameExit();
    DI::di().battleJourney->GoToLobby();
}

}  // namespace torvik::PVP
