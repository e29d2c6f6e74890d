/*
 * Carries a live battle from the referee's messages to the match. `Begin` subscribes the handlers;
 * from then on a puzzle's start either begins a new puzzle or brings the one on the board up to
 * date, a puzzle's end stores its verdict and scores before the match completes it, and the
 * battle's end fills the statistics and closes the match. The referee's remaining times set both
 * clocks, and its records set the scores. The flags for a rejoin and for bought extra time are
 * raised by events and read when the next puzzle start arrives.
 */
#include "match/battle/LiveSide.h"

#include <fmt/format.h>

#include <limits>

#include "core/DI.h"
#include "core/EnvManager.h"
#include "core/EventsModel.h"
#include "core/popups/PopupModels.h"
#include "core/sound/Sounds.h"
#include "economy/wallet/BaseCombinedEconomyModel.h"
#include "engine/async/Waits.h"
#include "engine/base/Time.h"
#include "engine/draw/Image.h"
#include "match/battle/BattleFlow.h"
#include "match/battle/BattleTally.h"
#include "match/rules/PuzzleGame.h"
#include "match/timers/CountdownTimerManager.h"
#include "match/view/BoardView.h"
#include "match/view/PieceDrag.h"
#include "match/widgets/PuzzleHeader.h"
#include "match/widgets/ScoreProgressUIElement.h"
#include "match/widgets/StarOverlayUIManager.h"
#include "online/battle/PVPBattleDataManager.h"
#include "online/battle/PVPGameManager.h"
#include "online/battle/SendRecord.h"
#include "online/client/NakamaClient.h"
#include "online/profile/DpOptionManager.h"
#include "support/Json.h"
#include "support/Log.h"

namespace torvik {
namespace {

// What a puzzle's start takes besides its banner: the pause before it and the board's entrance.
constexpr float kStartOverhead = 0.2F + 0.52F + 0.1F;
// Also the first term of `kStartOverhead`; the two must change together, or the banner's length no
// longer fits the referee's countdown.
constexpr float kBannerDelay = 0.2F;
constexpr Color kOnline = Color::Hex(0x41bb0c);
constexpr Color kKicked = Color::Hex(0xe70000);

PVPBattleDataManager& Keeper() {
    return *PVPBattleDataManager::instance();
}

// Used as a puzzle ends, when a side that is not done has run out of time and gets a mark of its
// own.
FeedbackTypes MarkAtPuzzleEnd(const PlayerPuzzlesInfo& info) {
    if (!info.IsDone()) return FeedbackTypes::TimeOut;
    return info.IsCorrect() ? FeedbackTypes::Star : FeedbackTypes::Cross;
}

// Has no time-out mark: a side that did not finish a past puzzle gets a cross, as for a wrong
// answer.
FeedbackTypes MarkInHistory(const PlayerPuzzlesInfo& info) {
    return info.IsCorrect() ? FeedbackTypes::Star : FeedbackTypes::Cross;
}

// Calls `visit` with the index and both sides' records of each puzzle that was played.
void ForEachPlayed(const PastPuzzleInfos& past, auto visit) {
    const auto& self = past.getSelfPast(Keeper().isP1());
    const auto& opp = past.getOppPast(Keeper().isP1());
    // Stops at the shorter list, so that with 3 records against 2 only indices 0 and 1 are
    // visited. A puzzle that neither side finished is passed over, but the later ones keep their
    // own index.
    for (int i = 0; i < std::min(std::ssize(self), std::ssize(opp)); ++i) {
        if (self[i].IsDone() || opp[i].IsDone()) visit(i, self[i], opp[i]);
    }
}

bool HasEnded(const BattleFlow& match) {
    return match.torvikMatchEndState() != TorvikMatchEndState::NotEnded;
}

}  // namespace

// The connecting overlay stays until the referee begins the first puzzle.
void LiveSide::Begin() {
    view_.goGameConnectingUI->SetActive(true);
    view_.oppOnlineStatus->GetNode().SetActive(true);
    InitializePVPForBattle();
    match_.PlayerCountdown().KeepTheRefereesTime();
    match_.OpponentCountdown().KeepTheRefereesTime();
}

// The two lambdas only raise flags. `OnPuzzleStart` takes the rejoin flag with the next start, and
// the extra-time flag lasts until another puzzle begins.
void LiveSide::InitializePVPForBattle() {
    SubscribePvpEvents();
    EventsModel::ON_MATCH_REJOINED.Subscribe(this, [this] { hasRejoined_ = true; });
    EventsModel::ON_PLAYER_USED_EXTRA_TIME.Subscribe(this, [this] { hasBoughtExtraTime_ = true; });
    view_.oppOnlineStatus->SetColor(kOnline);
    Keeper().RegisterGameBattleController(*this);
}

void LiveSide::SubscribePvpEvents() {
    // Dropping the handlers first keeps a second call from attaching them twice, which would run
    // each message through its handler twice.
    UnsubscribePvpEvents();
    PVPEventsModel::ON_PUZZLE_START.Subscribe(this, &LiveSide::OnPuzzleStart);
    PVPEventsModel::ON_PUZZLE_END.Subscribe(this, &LiveSide::OnPuzzleEnd);
    PVPEventsModel::ON_BATTLE_END.Subscribe(this, &LiveSide::ProcessBattleEnd);
    PVPEventsModel::ON_BATTLE_ABANDONED.Subscribe(this, &LiveSide::OnBattleAbandoned);
    PVPEventsModel::ON_OPP_ONLINE_STATE_CHANGE.Subscribe(this, &LiveSide::OnOpponentStatusChanged);
    PVPEventsModel::SYNC_REMAIN_TIME.Subscribe(this, &LiveSide::SyncRemainTime);
}

// Must name the same events and handlers as `SubscribePvpEvents`; one left out here would be
// attached again on a repeated subscription.
void LiveSide::UnsubscribePvpEvents() {
    PVPEventsModel::ON_PUZZLE_START.Unsubscribe(this, &LiveSide::OnPuzzleStart);
    PVPEventsModel::ON_PUZZLE_END.Unsubscribe(this, &LiveSide::OnPuzzleEnd);
    PVPEventsModel::ON_BATTLE_END.Unsubscribe(this, &LiveSide::ProcessBattleEnd);
    PVPEventsModel::ON_BATTLE_ABANDONED.Unsubscribe(this, &LiveSide::OnBattleAbandoned);
    PVPEventsModel::ON_OPP_ONLINE_STATE_CHANGE.Unsubscribe(this, &LiveSide::OnOpponentStatusChanged);
    PVPEventsModel::SYNC_REMAIN_TIME.Unsubscribe(this, &LiveSide::SyncRemainTime);
}

// The referee's countdown to the puzzle, less what its start takes.
BattleSide::Banner LiveSide::BannerTimes() const {
    // A countdown of 3 leaves 3 - 0.82 = 2.18 seconds of banner. A countdown shorter than the
    // overhead, or no battle data yet, gives 0 and not a negative time.
    const auto& init = Keeper().GetBattleInitData();
    return {.delay = kBannerDelay,
            .seconds = std::max(0.0F, (init ? init->config.puzzleStartCountdownDelay : 0) - kStartOverhead)};
}

// No count-in: the puzzle starts at once, on the referee's clocks.
void LiveSide::StartClocks() {
    EventsModel::PUZZLE_STARTED_AFTER_ROCKET_TIMER.Raise(match_.intTotalQuestionsPlayed(), 0, false);
    CatchUpClocks();
}

// The referee's word on the trophies, where the game named its stakes; a friendly battle pays nothing.
void LiveSide::Settle(BaseCombinedEconomyModel& rewards) const {
    // The referee's change replaces the trophies worked out before it; without a decision they
    // stay as they were. The friendly check comes second because it clears the whole economy,
    // trophies included.
    if (const auto decided = Keeper().TrophiesDecided(true)) rewards.economy.trophy = decided->delta;
    if (DI::di().pvpGameManager->isPvF()) rewards.economy = {};
}

std::string LiveSide::AnalyticsType() const {
    return DI::di().pvpGameManager->isPvF() ? "pvp_friendly" : "pvp_real";
}

std::optional<std::string> LiveSide::RefereesMatchId() const {
    return DI::di().pvpGameManager->MatchId();
}

OppDetails LiveSide::Who() const {
    return DI::di().pvpGameManager->OpponentDetails();
}

OpponentSide::Rival::Looks LiveSide::Shown() const {
    const SelfMetaData& metadata = DI::di().nakamaClient->oppMetaData;
    Looks looks{.name = Who().username,
                .picture = DI::di().dpOptionManager->config().GetDpSprite(metadata.profile.dp),
                .flag = metadata.profile.country};
    // The badge is one above the arena's number, so arena 0 shows badge 1. A negative arena gets
    // none, and neither does the largest int, to which 1 cannot be added.
    const int arena = metadata.progress.arena;
    if (arena >= 0 && arena < std::numeric_limits<int>::max()) looks.arenaBadge = arena + 1;
    return looks;
}

// The referee has judged the answer; it is final once it is right.
Task<std::optional<OpponentSide::Rival::Answer>> LiveSide::Weigh(bool isCorrect) const {
    co_await NextFrame();
    Log::Info(fmt::format("OnOpponentAnswerpVPCou :: Opponent Giving answer. isCorrect = {}", isCorrect));
    co_return Answer{.isCorrect = isCorrect, .isFinal = isCorrect};
}

// A start that is new, or that finds the match with no puzzles yet, begins the puzzle. A repeated
// one only sets the clocks, and after a rejoin also puts the board back as the referee knows it.
void LiveSide::OnPuzzleStart(const PuzzleStart& msg, bool isDuplicate) {
    if (HasEnded(match_)) return;
    const bool isP1 = Keeper().isP1();
    // The first puzzle has no past by which to tell a rejoin.
    const bool hasHistory = std::exchange(hasRejoined_, false) || !msg.getSelfPast(isP1).empty();
    // The rejoin flag is tested before the past, so it is cleared even when the past alone would
    // decide; otherwise it could linger and make a later start look like a rejoin.
    if (hasHistory) SetupPast(msg);
    // Stored with the moment of reading, and before the puzzle begins, because `CatchUpClocks`
    // later takes off the time that the banner and the board's entrance have used.
    refereeClocks_.emplace(msg, Time::RealNow());

    // The keeper may have heard this puzzle start before the scene was up.
    if (!isDuplicate || match_.totalPuzzlesCount() == 0) {
        hasBoughtExtraTime_ = false;
        return match_.BeginPuzzle(msg.puzzleIdx);
    }
    Log::Info("OnPuzzleStart :: Updating timers");
    SyncRemainTime(msg.getSelf(isP1).timeRemain, msg.getOpp(isP1).timeRemain);
    // Without a state in the game there is no position to go back to, so the clocks are all that
    // is updated.
    if (hasHistory && match_.Game().State()) ResumeAfterRejoin(msg.getSelf(isP1), msg.getOpp(isP1));
}

// Clears away the puzzle on screen and rebuilds marks, scores and the referee's account from the
// records sent with the start. Both clocks stay paused until the caller's next step sets them
// going.
void LiveSide::SetupPast(const PuzzleStart& msg) {
    match_.PlayerCountdown().PauseCountdown();
    match_.OpponentCountdown().PauseCountdown();
    view_.header->ClearMovesLeftReadout();
    view_.drag->CancelPieceDrag();
    OndrixUtils::StopAllSoundFX();
    match_.Board().DestroyChessGridCanvas();

    Log::Info(fmt::format("PVP :: SetupPast :: len = {}", msg.getSelfPast(Keeper().isP1()).size()));
    ForEachPlayed(msg, [this](int index, const PlayerPuzzlesInfo& self, const PlayerPuzzlesInfo& opp) {
        view_.goStarOverlay->ShowForPlayer(MarkInHistory(self), index, false);
        view_.goStarOverlay->ShowForOpponent(MarkInHistory(opp), index, false);
        tally_.Scores().Record(index, self, opp);
        KeepRefereeAccount(index, self, opp);
    });
    // Once, after the loop, so that the totals shown and stored are those of all the past puzzles
    // together.
    tally_.Publish(Who());
    view_.playerScore->SetScore(tally_.Scores().intCurrentPlayerMatchScore());
    view_.opponentScore->SetScore(tally_.Scores().intCurrentOpponentMatchScore());
}

void LiveSide::ResumeAfterRejoin(const PlayerPuzzlesInfo& self, const PlayerPuzzlesInfo& opp) {
    if (opp.IsCorrect()) view_.opponentSide->OnOpponentAnswer(true);
    // `SetupPast` paused this clock; it runs on only if the opponent is still at the puzzle.
    if (!opp.IsDone()) match_.OpponentCountdown().ResumeCountdown();

    // The referee may not have heard of it, and grants it once a puzzle however often it is asked.
    if (hasBoughtExtraTime_)
        SendRecord(OpCode::EXTRA_TIME_USED, BoosterUsedMsg{match_.intTotalQuestionsPlayed()});
    // Done comes first: the player's clock then stays paused and just the mark is shown. The other
    // two cases are a wrong answer that may still be retried and no answer at all.
    if (self.IsDone()) {
        match_.DropPendingStep();
        view_.goStarOverlay->ShowForPlayer(MarkInHistory(self), match_.intTotalQuestionsPlayed(), false);
    } else if (self.IsIncorrect()) {
        // The wrong answer stands until it is retried.
        match_.Board().Build(*match_.Game().State());
        match_.PlayerCountdown().ResumeCountdown();
    } else {
        // A move made while the line was down never reached the referee.
        match_.RestartGame();
    }
}

// A puzzle that was joined late has less time left than its limit.
void LiveSide::CatchUpClocks() {
    // `value()` throws if no puzzle start has been stored, so this must run after `OnPuzzleStart`.
    const auto& [clocks, readAt] = refereeClocks_.value();
    const PlayerPuzzlesInfo& self = clocks.getSelf(Keeper().isP1());
    const PlayerPuzzlesInfo& opp = clocks.getOpp(Keeper().isP1());
    // With a limit of 30, a remaining time of 30 returns here and leaves the clocks alone. If 20
    // remained when read and 2.5 seconds have passed since, the player's clock is set to 17.5. An
    // opponent who is done has a stopped clock, so nothing is taken off theirs.
    if (self.timeRemain >= match_.GetCurrentQuestionTimeLimit()) return;
    const auto elapsed = static_cast<float>(Time::RealNow() - readAt);
    SyncRemainTime(self.timeRemain - elapsed, opp.timeRemain - (opp.IsDone() ? 0 : elapsed));
    if (opp.IsCorrect()) view_.opponentSide->OnOpponentAnswer(true);
}

void LiveSide::SyncRemainTime(float selfSeconds, float oppSeconds) {
    match_.PlayerCountdown().SetRemainTime(selfSeconds);
    match_.OpponentCountdown().SetRemainTime(oppSeconds);
}

// The opponent's answers reach the opponent's side, and its clock, as the bot's do.
void LiveSide::OnPVPOpponentMove(bool isCorrect) {
    EventsModel::OPPONENT_ANSWER.Raise(isCorrect);
}

// Plays the local effects of the move, then passes it on. Neither branch scores the puzzle; that
// waits for `OnPuzzleEnd`.
void LiveSide::PVPOnSelfMadeMove(const std::string& move, bool isCorrect) {
    Log::Info(fmt::format("Puzzle flow : Player made move {} isCorrect = {}", match_.GetCurrPuzzleNodeName(),
                          isCorrect));
    if (isCorrect) {
        CountdownTimerManager& player = match_.PlayerCountdown();
        // Paused before its seconds are read for the event below, so that the event and the clock
        // on screen agree.
        player.PauseCountdown();
        EventsModel::GAME_END_BEGIN_ON_PLAYER_WIN.Raise(player.floatSecondsLeft(),
                                                        match_.OpponentCountdown().floatSecondsLeft());
        EventsModel::HIDE_WARNING_BG.Raise();
        match_.Board().HideLastMove();
        // The match's own, so that whatever ends the puzzle stops it too.
        match_.RunWithThePuzzle(AnimateOutChessGridCanvasWithDelayAndUpdateIndicator());
    } else {
        // The player's clock is left running here, since a wrong answer can be retried.
        EventsModel::GAME_END_BEGIN_ON_PLAYER_LOSE.Raise();
    }
    PVPEventsModel::ON_SELF_MOVE_MADE.Raise(move);
}

Task<> LiveSide::AnimateOutChessGridCanvasWithDelayAndUpdateIndicator() {
    co_await Seconds(1.2F);
    match_.Board().FadeOutChessGridCanvas();
    view_.opponentSide->AnnounceWait();
}

// The verdicts, marks and scores all come from the message, whatever this device made of the
// puzzle. `CompletePuzzle` has to be last, because the live side's own end steps add nothing more
// to them.
void LiveSide::OnPuzzleEnd(const PuzzleEnd& msg) {
    if (HasEnded(match_)) return;
    Log::Info(fmt::format("OnPuzzleEnd : Puzzle end called {}", msg.puzzleIdx));
    const PlayerPuzzlesInfo& self = msg.getSelf(Keeper().isP1());
    const PlayerPuzzlesInfo& opp = msg.getOpp(Keeper().isP1());
    match_.EndPuzzleAsTold(self.IsDone(), self.IsCorrect());
    view_.opponentSide->SetAnswer(opp.IsDone(), opp.IsCorrect());
    SetUpStarOverLayItems(msg);
    UpdateScoresPvp(msg);
    match_.CompletePuzzle("PVPPuzzleEnd");
}

void LiveSide::SetUpStarOverLayItems(const PuzzleEnd& msg) {
    view_.goStarOverlay->ShowForPlayer(MarkAtPuzzleEnd(msg.getSelf(Keeper().isP1())), msg.puzzleIdx, false);
    view_.goStarOverlay->ShowForOpponent(MarkAtPuzzleEnd(msg.getOpp(Keeper().isP1())), msg.puzzleIdx, false);
}

void LiveSide::UpdateScoresPvp(const PuzzleEnd& msg) {
    Log::Info("UpdateScoresPvp :: Data = " + DumpJson(Json(msg)));
    const PlayerPuzzlesInfo& self = msg.getSelf(Keeper().isP1());
    const PlayerPuzzlesInfo& opp = msg.getOpp(Keeper().isP1());
    // Puts both clocks at the times that the referee scored by, replacing what they counted
    // locally.
    SyncRemainTime(self.timeRemain, opp.timeRemain);
    tally_.Scores().Record(msg.puzzleIdx, self, opp);
    KeepRefereeAccount(msg.puzzleIdx, self, opp);
    tally_.Publish(Who());
}

// Until the battle's end brings the whole of it.
void LiveSide::KeepRefereeAccount(int index, const PlayerPuzzlesInfo& self, const PlayerPuzzlesInfo& opp) {
    // While the match has no puzzles, the count is 0 and every index is turned away, so the lists
    // are never indexed when empty.
    if (index < 0 || index >= match_.totalPuzzlesCount()) return;
    const auto count = static_cast<std::size_t>(match_.totalPuzzlesCount());
    // Sized for the whole battle from the first record on; later calls keep what is there, and
    // puzzles not yet reported hold default records.
    refereeAccount_.self.resize(count);
    refereeAccount_.opp.resize(count);
    refereeAccount_.self[index] = self;
    refereeAccount_.opp[index] = opp;
}

void LiveSide::ProcessBattleEnd(const BattleEnd& msg) {
    const std::optional<BattleInit> init = Keeper().GetBattleInitData();
    if (!init) return Log::Info("ProcessBattleEnd :: BATTLE_INIT is missing");
    // An end that names another match or battle is neither acknowledged nor acted on.
    if (msg.matchId != init->matchId || msg.battleId != init->battleConfig.battleId) {
        return Log::Info("ProcessBattleEnd :: wrong matchId data");
    }
    // Sent before the check for an ended match, so that a repeated message is acknowledged again
    // without closing the match twice.
    SendRecord(OpCode::BATTLE_END_ACK, BattleEndAck{msg.matchId});
    if (HasEnded(match_)) return;

    const bool isP1 = Keeper().isP1();
    // The end of a puzzle may have been missed.
    ForEachPlayed(msg, [this](int index, const PlayerPuzzlesInfo& self, const PlayerPuzzlesInfo& opp) {
        tally_.Scores().Record(index, self, opp);
    });
    tally_.Publish(Who());
    MatchStatsData& stats = tally_.Stats();
    stats.FillPerPuzzleDataForPvP(msg.getSelfPast(isP1), msg.getOppPast(isP1), init->battleConfig.puzzles);
    // After `Publish`, which writes the scoreboard's total into the same field and would wipe out
    // this mark.
    if (msg.getOpp(isP1).isKicked) stats.OpponentScore = MatchStatsData::kDidNotFinish;
    // The popup does not stop the ending: the match is closed below in this case too.
    if (msg.endReason == kInsufficientPlayers) {
        EventsModel::ShowPopup.Raise(
            PopupType::MESSAGE_ONE_BUTTON,
            PopupModels::MessagePopupOneButtonModel{
                "Insufficient Players", "Not enough players to start the battle. Please try again later.",
                Action::Unowned(LeaveBattleForLobby), "OK"});
    }
    // Last, when the statistics are complete, because the battle's result shares them.
    match_.TorvikMatchOver();
}

void LiveSide::OnOpponentStatusChanged(const PlayerInfoMsg& msg) {
    // In production the colour stays as it was set at the start, and a kicked opponent is marked
    // only when the battle ends.
    if (EnvManager::isEnvProd()) return;
    view_.oppOnlineStatus->SetColor(msg.isKicked ? kKicked : kOnline);
    // Holds until the next `Publish` writes the scoreboard's total over it; `ProcessBattleEnd`
    // sets it anew from its own message.
    if (msg.isKicked) tally_.Stats().OpponentScore = MatchStatsData::kDidNotFinish;
}

}  // namespace torvik
