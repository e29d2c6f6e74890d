/*
 * Takes the messages of a live battle as JSON text, checks that they belong to the battle and
 * puzzle in hand, stores what later steps need and raises events for the match.
 * CheckBattleInitData has to succeed first: the guards measure later messages against the battle
 * it stored and against lastPuzzleIdx_, which CheckPuzzleStart moves on. When a guard finds that
 * something was missed, it asks for the state again. While onOpponentMove_ is empty no match is
 * listening, and a start or an end that arrives then is noted for CatchUpController.
 */
#include "online/battle/PVPBattleDataManager.h"

#include <fmt/format.h>

#include "core/DI.h"
#include "core/EventsModel.h"
#include "economy/wallet/BattleTrophies.h"
#include "online/Sorry.h"
#include "online/battle/BattleJourney.h"
#include "online/battle/PVPGameManager.h"
#include "online/battle/SendRecord.h"
#include "support/Log.h"

namespace torvik::PVP::Battle {
namespace {

// How much longer than its slowest puzzle a battle may stay silent.
constexpr float kSilenceMarginSeconds = 20;

PVPGameManager& Game() {
    return *DI::di().pvpGameManager;
}

template <class Record>
Record Read(std::string_view check, const std::string& body) {
    // Logged before it is parsed, so that a body which cannot be read is in the log all the same.
    Log::Info(fmt::format("INCOMING :: {} :: \n{}", check, body));
    return ParseJson(body).get<Record>();
}

}  // namespace

Ref<PVPBattleDataManager> PVPBattleDataManager::instance() {
    return ProcessState<Ref<PVPBattleDataManager>>();
}

void PVPBattleDataManager::OnCreated() {
    // A second copy leaves before it subscribes, so messages are not handled twice.
    if (instance()) return GetNode().Destroy();
    ProcessState<Ref<PVPBattleDataManager>>() = this;
    PVPEventsModel::ON_SELF_MOVE_MADE.Resubscribe(this, &PVPBattleDataManager::OnSelfMoveMade);
    // Adds one for each RETRY_USED handed over for sending, whether or not it arrives.
    // RepeatLostRetry compares this count with the referee's.
    PVPEventsModel::SEND_MESSAGE.Subscribe(
        this, [this](int opCode, const std::string&) { retriesSent_ += opCode == OpCode::RETRY_USED; });
    EventsModel::ON_MATCH_REJOINED.Resubscribe(this, &PVPBattleDataManager::OnMatchRejoined);
}

// The referee does not wait for the battle's scene. What it said before the match was there is said again.
Task<> PVPBattleDataManager::CatchUpController() {
    // A match that registers and then subscribes within the same frame still hears what follows.
    co_await EndOfFrame();
    // The exchange empties unheardEnd_, so the end is repeated once only. A battle that is over
    // needs no missed start, hence the else.
    if (const auto end = std::exchange(unheardEnd_, {})) {
        PVPEventsModel::ON_BATTLE_END.Raise(*end);
    } else if (wasStartUnheard_) {
        // wasStartUnheard_ stays set, so that CheckPuzzleStart takes the start sent in answer as
        // new and not as a duplicate.
        SendRequestState("RegisterGameBattleController :: puzzle start missed");
    }
}

// retriesSent_ is not cleared here: the first puzzle start of the next battle sets it before
// RepeatLostRetry can read it.
void PVPBattleDataManager::resetOnResultExit() {
    Log::Info("PVPBattleDataManager :: resetOnResultExit :: resetting Everything");
    currentBattleInitData_.reset();
    currentPuzzleStartData_.reset();
    currentPuzzleEndData_.reset();
    currentBattleEndData_.reset();
    unheardEnd_.reset();
    onOpponentMove_ = {};
    isP1_ = isPuzzleActive_ = wasStartUnheard_ = isPvpGameplayOngoing_ = false;
    // PassesOrderGuard lets through lastPuzzleIdx_ + 1, so -1 makes puzzle 0 the next one.
    lastPuzzleIdx_ = -1;
}

std::optional<TrophyChange> PVPBattleDataManager::TrophiesDecided(bool ofSelf) const {
    if (!currentBattleEndData_) return std::nullopt;
    // getSelf wants to know whether the side asked for is player one. If this side is player two
    // and the opponent is asked for, false == false gives true, which is player one.
    return currentBattleEndData_->getSelf(ofSelf == isP1_).trophies;
}

std::optional<int> PVPBattleDataManager::OpponentRating() const {
    if (!currentBattleInitData_) return std::nullopt;
    const int elo = (isP1_ ? currentBattleInitData_->p2Player : currentBattleInitData_->p1Player).elo;
    // A rating of zero or less counts as unknown.
    return elo > 0 ? std::optional(elo) : std::nullopt;
}

void PVPBattleDataManager::SendRequestState(bool isInitialized, std::string_view source) {
    const std::string body = DumpJson(RequestState{isInitialized});
    Log::Info(fmt::format("PvPCheck :: PVP :: REQUEST_STATE :: source = [{}] :: ${}", source, body));
    PVPEventsModel::SEND_MESSAGE.Raise(OpCode::REQUEST_STATE, body);
    // A request with false is followed at once by one with true, which ends the recursion. One
    // call with false therefore sends two messages.
    if (!isInitialized) SendRequestState(true, "self");
}

void PVPBattleDataManager::OnMatchRejoined() {
    if (Game().isPvP()) SendRequestState("OnMatchRejoined");
}

void PVPBattleDataManager::OnSelfMoveMade(const std::string& move) {
    if (!PassesInitGuard("OnSelfMoveMade")) return;
    // Past this line currentPuzzleStartData_ holds a value, because CheckPuzzleStart stores it
    // before it sets isPuzzleActive_.
    if (!isPuzzleActive_) return SendRequestState(false, "OnSelfMoveMade :: puzzle is not active");
    const std::string body = DumpJson(MoveMessage{currentPuzzleStartData_->puzzleIdx, move});
    PVPEventsModel::SEND_MESSAGE.Raise(OpCode::MOVE, body);
    Log::Info("PvPCheck :: PVP :: OnSelfMadeMove :: Sending Move\n" + body);
}

// More than a test: on failure it also sends a request for the state. Callers read
// currentBattleInitData_ once it has passed.
bool PVPBattleDataManager::PassesInitGuard(std::string_view check) {
    if (isInitProcessed()) return true;
    SendRequestState(false, fmt::format("{} :: INIT null", check));
    return false;
}

bool PVPBattleDataManager::PassesBattleGuard(std::string_view check, const std::string& battleId) {
    if (!PassesInitGuard(check)) return false;
    if (battleId == currentBattleInitData_->battleConfig.battleId) return true;
    SendRequestState(false, fmt::format("{} :: battleId mismatch", check));
    return false;
}

// With lastPuzzleIdx_ at 2, puzzle 1 is old, 2 is a repeat and 3 the next, and both of these pass;
// 4 passes only with mayCatchUp. An index past the battle's own puzzles is turned away even then.
// It reads currentBattleInitData_, so an init guard must have passed before.
bool PVPBattleDataManager::PassesOrderGuard(std::string_view check, int puzzleIdx, bool mayCatchUp) {
    const auto about = [&](std::string_view problem) {
        return fmt::format("{} :: {} :: puzzleIdx={} :: lastPuzzleIdx={}", check, problem, puzzleIdx,
                           lastPuzzleIdx_);
    };
    // The 0 keeps out a negative index while lastPuzzleIdx_ is still -1.
    if (puzzleIdx < std::max(lastPuzzleIdx_, 0)) {
        Log::Warning(about("old data"));
    } else if (puzzleIdx > lastPuzzleIdx_ + 1 && !mayCatchUp) {
        SendRequestState(about("future data"));
    } else if (puzzleIdx >= std::ssize(currentBattleInitData_->battleConfig.puzzles)) {
        Log::Warning(about("no such puzzle"));
    } else {
        return true;
    }
    return false;
}

void PVPBattleDataManager::CheckFriendlyInitData(const std::string& body) {
    const auto msg = Read<FriendlyInit>("CheckFriendlyInitData", body);
    Game().UpdateOpp(msg.p1Player.pid == Game().selfPid() ? msg.p2Player.pid : msg.p1Player.pid);
}

void PVPBattleDataManager::CheckBattleInitData(const std::string& body) {
    const auto msg = Read<BattleInit>("CheckBattleInitData", body);
    const std::string self = Game().selfPid();
    // It came on the match that it must name; one that names another would take this battle's place.
    if (msg.matchId != Game().MatchId()) {
        return Log::Info("PvPCheck :: checkBattleInitData :: for another match. msg.matchId=" + msg.matchId);
    }
    // A repeated INIT would otherwise fill the journey's nodes again and announce the battle a
    // second time.
    if (currentBattleInitData_ && currentBattleInitData_->matchId == msg.matchId) {
        return Log::Info("PvPCheck :: checkBattleInitData :: duplicate INIT message. msg.matchId=" +
                         msg.matchId);
    }
    if (msg.p1Player.pid != self && msg.p2Player.pid != self) {
        return Log::Info(
            fmt::format("PvPCheck :: processInit :: self player not found in init message. "
                        "selfPid={} :: p1PlayerId={} :: p2PlayerId={}",
                        self, msg.p1Player.pid, msg.p2Player.pid));
    }
    // Nothing has been stored yet, so a battle that is turned away here does not open the guards
    // to its later messages.
    if (!DI::di().battleJourney->IsPlayable(msg.battleConfig)) {
        Log::Warning("PvPCheck :: processInit :: the battle is incomplete");
        Game().LeaveMatch();
        Game().ExitToLobby();
        return ShowSorry();
    }

    currentBattleInitData_ = msg;
    Game().battleConfig = msg.battleConfig;
    PVPGameManager::FillJourneyNodesForNakamaGames(msg.battleConfig);
    // The side comes from the player's own record, whichever of the two places it arrived in.
    isP1_ = (msg.p1Player.pid == self ? msg.p1Player : msg.p2Player).isP1;
    SendRecord(OpCode::INIT_ACK,
               InitAck{msg.matchId, Game().isPvF() ? std::nullopt : std::optional(StakesOfNextBattle())});
    PVPEventsModel::ON_BATTLE_INIT.Raise(msg);
    // With limits of 60 and 90 s this gives 90 + 20 = 110 s, unless the default is longer. The
    // maximum needs at least one limit, which IsPlayable has to vouch for above.
    Game().waitForAnyMsgDelay =
        std::max(PVPGameManager::kDefaultSilenceSeconds,
                 std::ranges::max(msg.battleConfig.timeLimits) + kSilenceMarginSeconds);
    isPvpGameplayOngoing_ = true;
}

void PVPBattleDataManager::CheckPuzzleStart(const std::string& body) {
    constexpr std::string_view kCheck = "CheckPuzzleStart";
    auto msg = Read<PuzzleStart>(kCheck, body);
    // A start that brings this side's past may jump ahead. From puzzle 1, a start for 4 is
    // accepted with it, and without it leads to a request for the state.
    const bool carriesThePast = !msg.getSelfPast(isP1_).empty();
    if (!PassesBattleGuard(kCheck, msg.battleId) || !PassesOrderGuard(kCheck, msg.puzzleIdx, carriesThePast))
        return;

    // Worked out before lastPuzzleIdx_ and wasStartUnheard_ are overwritten below. A start that
    // came when no match was listening is not a duplicate when it comes again.
    const bool isDuplicate = msg.puzzleIdx == lastPuzzleIdx_ && !wasStartUnheard_;
    // A reference into msg, so what RepeatLostRetry corrects also reaches the stored copy and the
    // event.
    PlayerPuzzlesInfo& self = isP1_ ? msg.p1InfoPuzzle : msg.p2InfoPuzzle;
    if (isDuplicate) RepeatLostRetry(self);
    retriesSent_ = self.retryUsedCount;
    currentPuzzleStartData_ = msg;
    lastPuzzleIdx_ = msg.puzzleIdx;
    wasStartUnheard_ = !onOpponentMove_;
    SendRecord(OpCode::PUZZLE_START_ACK, PuzzleStartAck{msg.puzzleIdx});
    isPuzzleActive_ = true;
    PVPEventsModel::ON_PUZZLE_START.Raise(msg, isDuplicate);
}

// A retry that was paid for while the line was down never reached the referee.
void PVPBattleDataManager::RepeatLostRetry(PlayerPuzzlesInfo& self) const {
    // If one retry was sent but the referee still says WRONG with a count of 0, then 0 < 1 and the
    // message goes out again. The record is moved on to IN_PROGRESS with a count of 1, as if it
    // had arrived the first time.
    if (self.puzzleState != PlayerPuzzlesInfo::WRONG || self.retryUsedCount >= retriesSent_) return;
    SendRecord(OpCode::RETRY_USED, RetryUsedMsg{lastPuzzleIdx_});
    self.puzzleState = PlayerPuzzlesInfo::IN_PROGRESS;
    ++self.retryUsedCount;
}

void PVPBattleDataManager::CheckMoveBroadcast(const std::string& body) {
    constexpr std::string_view kCheck = "CheckMoveBroadcast";
    const auto msg = Read<PuzzleMoveBroadcast>(kCheck, body);
    if (!PassesBattleGuard(kCheck, msg.battleId) || !PassesOrderGuard(kCheck, msg.puzzleIdx)) return;
    // A broadcast of this side's own move is dropped before it can touch the clocks or count as
    // the opponent's.
    if (msg.pid == Game().selfPid())
        return Log::Warning("CheckMoveBroadcast :: data is by self. msg.pid=" + msg.pid);
    SyncClocks(msg);
    onOpponentMove_(msg.getOpp(isP1_).IsCorrect());
}

void PVPBattleDataManager::CheckPuzzleEnd(const std::string& body) {
    constexpr std::string_view kCheck = "CheckPuzzleEnd";
    const auto msg = Read<PuzzleEnd>(kCheck, body);
    if (!PassesInitGuard(kCheck) || !PassesOrderGuard(kCheck, msg.puzzleIdx)) return;
    currentPuzzleEndData_ = msg;
    // From here until the next start, a move of the player's is not sent but leads to a request
    // for the state.
    isPuzzleActive_ = false;
    PVPEventsModel::ON_PUZZLE_END.Raise(msg);
}

void PVPBattleDataManager::CheckBattleEnd(const std::string& body) {
    constexpr std::string_view kCheck = "CheckBattleEnd";
    const auto msg = Read<BattleEnd>(kCheck, body);
    if (!PassesBattleGuard(kCheck, msg.battleId)) return;
    isPvpGameplayOngoing_ = false;
    currentBattleEndData_ = msg;
    // With no match listening the end is kept for CatchUpController, though the event is still
    // raised for other subscribers.
    if (!onOpponentMove_) unheardEnd_ = msg;
    PVPEventsModel::ON_BATTLE_END.Raise(msg);
}

void PVPBattleDataManager::SyncClocks(const CurrentPuzzleInfos& infos) const {
    PVPEventsModel::SYNC_REMAIN_TIME.Raise(infos.getSelf(isP1_).timeRemain, infos.getOpp(isP1_).timeRemain);
}

// True only when the opponent used the booster, but the clocks are synced for either side's use.
// Unlike the guards, it drops a message that does not fit without asking for the state, and it
// accepts the current puzzle alone.
bool PVPBattleDataManager::TakeBoosterBroadcast(std::string_view check, const std::string& body) {
    const auto msg = Read<BoosterUsedBroadcast>(check, body);
    const auto drop = [&](std::string_view reason) {
        Log::Info(fmt::format("PvPCheck :: {} :: {}", check, reason));
        return false;
    };
    if (!isInitProcessed()) return drop("INIT null");
    if (msg.battleId != currentBattleInitData_->battleConfig.battleId) return drop("battleId mismatch");
    if (msg.puzzleIdx != lastPuzzleIdx_) return drop("puzzleId mismatch");
    if (!Game().oppAccount) return drop("opponent unknown");
    SyncClocks(msg);
    return msg.pid == Game().oppAccount->id;
}

void PVPBattleDataManager::CheckHintBroadcast(const std::string& body) {
    if (TakeBoosterBroadcast("CheckHintBroadcast", body)) EventsModel::ON_OPP_USED_HINT.Raise();
}

void PVPBattleDataManager::CheckRetryBroadcast(const std::string& body) {
    if (TakeBoosterBroadcast("CheckRetryBroadcast", body)) EventsModel::ON_OPP_USED_RETRY.Raise();
}

void PVPBattleDataManager::CheckExtraTimeBroadcast(const std::string& body) {
    if (!TakeBoosterBroadcast("CheckExtraTimeBroadcast", body)) return;
    // The seconds come from the battle's own config, not from the broadcast.
    EventsModel::ON_OPP_USED_EXTRA_TIME.Raise(currentBattleInitData_->config.extraTimeOnBooster);
}

// Rematch messages are matched by match and not by battle, and a mismatch is only logged. After
// resetOnResultExit no match is held, so they are dropped.
bool PVPBattleDataManager::IsOfHeldMatch(std::string_view check, const std::string& matchId) const {
    if (currentBattleInitData_ && currentBattleInitData_->matchId == matchId) return true;
    Log::Info(fmt::format("PvPCheck :: {} :: matchId mismatch :: {}", check, matchId));
    return false;
}

void PVPBattleDataManager::CheckRematchRequestData(const std::string& body) {
    constexpr std::string_view kCheck = "CheckRematchRequestData";
    const auto msg = Read<RelayRematchRequest>(kCheck, body);
    if (IsOfHeldMatch(kCheck, msg.matchId)) PVPEventsModel::ON_REMATCH_REQUEST_RECEIVED.Raise(msg);
}

void PVPBattleDataManager::CheckRematchResponseData(const std::string& body) {
    constexpr std::string_view kCheck = "CheckRematchResponseData";
    const auto msg = Read<RelayRematchResponse>(kCheck, body);
    // A response names the held match in prvMatchId, where the request and its ack use matchId.
    if (IsOfHeldMatch(kCheck, msg.prvMatchId)) PVPEventsModel::ON_REMATCH_RESPONSE_RECEIVED.Raise(msg);
}

void PVPBattleDataManager::CheckRematchRequestAck(const std::string& body) {
    constexpr std::string_view kCheck = "CheckRematchRequestAck";
    const auto msg = Read<RelayRematchRequestAck>(kCheck, body);
    if (IsOfHeldMatch(kCheck, msg.matchId)) PVPEventsModel::ON_REMATCH_REQUEST_ACK_RECEIVED.Raise(msg);
}

}  // namespace torvik::PVP::Battle
