// A battle against a person. The referee decides when puzzles begin and end and what they score; the match
// shows what it is told, and reports the player's moves.
#include <fmt/format.h>

#include "core/EnvManager.h"
#include "core/EventsModel.h"
#include "core/popups/PopupModels.h"
#include "core/sound/Sounds.h"
#include "engine/base/Time.h"
#include "engine/draw/Image.h"
#include "match/battle/TorvikMatchManager.h"
#include "match/timers/CountdownTimerManager.h"
#include "match/view/BoardView.h"
#include "match/view/PieceDrag.h"
#include "match/widgets/PuzzleHeader.h"
#include "match/widgets/ScoreProgressUIElement.h"
#include "match/widgets/StarOverlayUIManager.h"
#include "online/battle/PVPBattleDataManager.h"
#include "online/battle/SendRecord.h"
#include "support/Log.h"

namespace torvik {
namespace {

// What a puzzle's start takes besides its banner: the pause before it and the board's entrance.
constexpr float kStartOverhead = 0.2F + 0.52F + 0.1F;
constexpr Color kOnline = Color::Hex(0x41bb0c);
constexpr Color kKicked = Color::Hex(0xe70000);

PVPBattleDataManager& Keeper() {
    return *PVPBattleDataManager::instance();
}

// Not having answered is tested first, so that running out of time is told apart from a wrong
// answer.
FeedbackTypes MarkAtPuzzleEnd(const PlayerPuzzlesInfo& info) {
    if (!info.IsDone()) return FeedbackTypes::TimeOut;
    return info.IsCorrect() ? FeedbackTypes::Star : FeedbackTypes::Cross;
}

// Has no mark for time running out: a past puzzle that was never answered shows a cross, where
// MarkAtPuzzleEnd would show TimeOut.
FeedbackTypes MarkInHistory(const PlayerPuzzlesInfo& info) {
    return info.IsCorrect() ? FeedbackTypes::Star : FeedbackTypes::Cross;
}

// Calls `visit` with the index and both sides' records of each puzzle that was played.
void ForEachPlayed(const PastPuzzleInfos& past, auto visit) {
    const auto& self = past.getSelfPast(Keeper().isP1());
    const auto& opp = past.getOppPast(Keeper().isP1());
    // Stops at the shorter list, so 3 records against 2 visit indexes 0 and 1 at most. A puzzle
    // neither side finished is skipped, and the ones after it keep their own index.
    for (int i = 0; i < std::min(std::ssize(self), std::ssize(opp)); ++i) {
        if (self[i].IsDone() || opp[i].IsDone()) visit(i, self[i], opp[i]);
    }
}

}  // namespace

void TorvikMatchManager::InitializePVPForBattle() {
    SubscribePvpEvents();
    // Only noted here; the next puzzle start message uses the flag up.
    EventsModel::ON_MATCH_REJOINED.Subscribe(this, [this] { hasRejoined_ = true; });
    EventsModel::ON_PLAYER_USED_EXTRA_TIME.Subscribe(this, [this] { hasBoughtExtraTime_ = true; });
    view_.oppOnlineStatus->SetColor(kOnline);
    // Comes last, so that anything the registration sets off finds the handlers in place.
    Keeper().RegisterGameBattleController(*this);
}

void TorvikMatchManager::SubscribePvpEvents() {
    // Makes a second call harmless: each handler ends up subscribed once, not twice.
    UnsubscribePvpEvents();
    PVPEventsModel::ON_PUZZLE_START.Subscribe(this, &TorvikMatchManager::OnPuzzleStart);
    PVPEventsModel::ON_PUZZLE_END.Subscribe(this, &TorvikMatchManager::OnPuzzleEnd);
    PVPEventsModel::ON_BATTLE_END.Subscribe(this, &TorvikMatchManager::ProcessBattleEnd);
    PVPEventsModel::ON_BATTLE_ABANDONED.Subscribe(this, &TorvikMatchManager::OnBattleAbandoned);
    PVPEventsModel::ON_OPP_ONLINE_STATE_CHANGE.Subscribe(this, &TorvikMatchManager::OnOpponentStatusChanged);
    PVPEventsModel::SYNC_REMAIN_TIME.Subscribe(this, &TorvikMatchManager::SyncRemainTime);
}

// Has to name the same handlers as SubscribePvpEvents. One that is added there and left out here
// would stay subscribed, and would run twice after a second subscription.
void TorvikMatchManager::UnsubscribePvpEvents() {
    PVPEventsModel::ON_PUZZLE_START.Unsubscribe(this, &TorvikMatchManager::OnPuzzleStart);
    PVPEventsModel::ON_PUZZLE_END.Unsubscribe(this, &TorvikMatchManager::OnPuzzleEnd);
    PVPEventsModel::ON_BATTLE_END.Unsubscribe(this, &TorvikMatchManager::ProcessBattleEnd);
    PVPEventsModel::ON_BATTLE_ABANDONED.Unsubscribe(this, &TorvikMatchManager::OnBattleAbandoned);
    PVPEventsModel::ON_OPP_ONLINE_STATE_CHANGE.Unsubscribe(this,
                                                           &TorvikMatchManager::OnOpponentStatusChanged);
    PVPEventsModel::SYNC_REMAIN_TIME.Unsubscribe(this, &TorvikMatchManager::SyncRemainTime);
}

float TorvikMatchManager::LiveBannerSeconds() {
    const auto& init = Keeper().GetBattleInitData();
    // The overhead comes to 0.82 seconds, so a configured delay of 3 leaves 2.18 for the banner. A
    // delay shorter than the overhead, or no battle data at all, gives 0.
    return std::max(0.0F, (init ? init->config.puzzleStartCountdownDelay : 0) - kStartOverhead);
}

// Handles two cases. A new puzzle, or one announced before the match had any puzzles, is set up
// from the start; a repeated announcement of a puzzle only corrects the clocks and, after a
// rejoin, picks the play up again. The rejoin flag is cleared on each message, whatever the past
// holds, so one rejoin counts for one start.
void TorvikMatchManager::OnPuzzleStart(const PuzzleStart& msg, bool isDuplicate) {
    // A message that comes after the battle has ended must not bring up another puzzle.
    if (torvikMatchEndState_ != TorvikMatchEndState::NotEnded) return;
    const bool isP1 = Keeper().isP1();
    // The first puzzle has no past by which to tell a rejoin.
    const bool hasHistory = std::exchange(hasRejoined_, false) || !msg.getSelfPast(isP1).empty();
    if (hasHistory) SetupPast(msg);
    // Kept with the time of arrival, so that CatchUpClocks can take off the seconds spent since.
    refereeClocks_.emplace(msg, Time::RealNow());

    // The keeper may have heard this puzzle start before the scene was up.
    if (!isDuplicate || totalPuzzlesCount() == 0) {
        // Whatever is left of the last puzzle must not reach into this one.
        StopRoutines();
        view_.drag->CancelPieceDrag();
        Board().AnimateOutChessGridCanvas();
        PlayerCountdown().PauseCountdown();
        OpponentCountdown().PauseCountdown();
        // Set before InitWithNewQuestion, which is not handed an index.
        intTotalQuestionsPlayed_ = msg.puzzleIdx;
        pendingStep_ = Play(InitWithNewQuestion());
        return;
    }
    Log::Info("OnPuzzleStart :: Updating timers");
    SyncRemainTime(msg.getSelf(isP1).timeRemain, msg.getOpp(isP1).timeRemain);
    // ResumeAfterRejoin rebuilds the board from the game's state, so it may run only when there is
    // one.
    if (hasHistory && game_.State()) ResumeAfterRejoin(msg.getSelf(isP1), msg.getOpp(isP1));
}

// Takes down what is on the board, then rebuilds marks, scores and the referee's account from the
// past puzzles in the message. Both clocks are left paused, to be started again by whatever
// follows.
void TorvikMatchManager::SetupPast(const PuzzleStart& msg) {
    PlayerCountdown().PauseCountdown();
    OpponentCountdown().PauseCountdown();
    view_.header->ClearMovesLeftReadout();
    view_.drag->CancelPieceDrag();
    OndrixUtils::StopAllSoundFX();
    Board().DestroyChessGridCanvas();

    Log::Info(fmt::format("PVP :: SetupPast :: len = {}", msg.getSelfPast(Keeper().isP1()).size()));
    ForEachPlayed(msg, [this](int index, const PlayerPuzzlesInfo& self, const PlayerPuzzlesInfo& opp) {
        view_.goStarOverlay->ShowForPlayer(MarkInHistory(self), index, false);
        view_.goStarOverlay->ShowForOpponent(MarkInHistory(opp), index, false);
        scoreboard_.Record(index, self, opp);
        KeepRefereeAccount(index, self, opp);
    });
    // Published once, after the loop, so that nobody is shown a total with only some of the
    // puzzles in it.
    PublishScores();
    view_.player.score->SetScore(scoreboard_.intCurrentPlayerMatchScore());
    view_.opponent.score->SetScore(scoreboard_.intCurrentOpponentMatchScore());
}

void TorvikMatchManager::ResumeAfterRejoin(const PlayerPuzzlesInfo& self, const PlayerPuzzlesInfo& opp) {
    if (opp.IsCorrect()) view_.opponentSide->OnOpponentAnswer(true);
    // SetupPast has paused this clock; it runs on only if the opponent is still at the puzzle.
    if (!opp.IsDone()) OpponentCountdown().ResumeCountdown();

    // The referee may not have heard of it, and grants it once a puzzle however often it is asked.
    if (hasBoughtExtraTime_) SendRecord(OpCode::EXTRA_TIME_USED, BoosterUsedMsg{intTotalQuestionsPlayed_});
    // Three cases: a player who is done has nothing left to play and only gets the mark, a wrong
    // answer is put back on the board with the clock running, and otherwise the puzzle is started
    // over.
    if (self.IsDone()) {
        pendingStep_.Stop();
        view_.goStarOverlay->ShowForPlayer(MarkInHistory(self), intTotalQuestionsPlayed_, false);
    } else if (self.IsIncorrect()) {
        // The wrong answer stands until it is retried.
        Board().Build(*game_.State());
        PlayerCountdown().ResumeCountdown();
    } else {
        // A move made while the line was down never reached the referee.
        RestartGame();
    }
}

// A puzzle that was joined late has less time left than its limit.
void TorvikMatchManager::CatchUpClocks() {
    // Needs a puzzle start message to have come first: value() throws when no clocks were kept.
    const auto& [clocks, readAt] = refereeClocks_.value();
    const PlayerPuzzlesInfo& self = clocks.getSelf(Keeper().isP1());
    const PlayerPuzzlesInfo& opp = clocks.getOpp(Keeper().isP1());
    // With the full limit still left the puzzle is only beginning, and there is nothing to catch
    // up.
    if (self.timeRemain >= GetCurrentQuestionTimeLimit()) return;
    // With a limit of 30, clocks of 20 and 12 that were read 3 seconds ago become 17 and 9. An
    // opponent who is done keeps the 12, as that clock no longer runs.
    const auto elapsed = static_cast<float>(Time::RealNow() - readAt);
    SyncRemainTime(self.timeRemain - elapsed, opp.timeRemain - (opp.IsDone() ? 0 : elapsed));
    if (opp.IsCorrect()) view_.opponentSide->OnOpponentAnswer(true);
}

void TorvikMatchManager::SyncRemainTime(float selfSeconds, float oppSeconds) {
    PlayerCountdown().SetRemainTime(selfSeconds);
    OpponentCountdown().SetRemainTime(oppSeconds);
}

void TorvikMatchManager::OnPVPOpponentMove(bool isCorrect) {
    EventsModel::OPPONENT_ANSWER.Raise(isCorrect);
}

void TorvikMatchManager::PVPOnSelfMadeMove(const std::string& move, bool isCorrect) {
    Log::Info(
        fmt::format("Puzzle flow : Player made move {} isCorrect = {}", GetCurrPuzzleNodeName(), isCorrect));
    if (isCorrect) {
        // Paused before the event below reads it, so the seconds passed on are those at which the
        // player stopped.
        PlayerCountdown().PauseCountdown();
        EventsModel::GAME_END_BEGIN_ON_PLAYER_WIN.Raise(PlayerCountdown().floatSecondsLeft(),
                                                        OpponentCountdown().floatSecondsLeft());
        EventsModel::HIDE_WARNING_BG.Raise();
        Board().HideLastMove();
        Run(AnimateOutChessGridCanvasWithDelayAndUpdateIndicator());
    } else {
        EventsModel::GAME_END_BEGIN_ON_PLAYER_LOSE.Raise();
    }
    // Raised for right and wrong moves alike, after the player has been shown the local result.
    PVPEventsModel::ON_SELF_MOVE_MADE.Raise(move);
}

Task<> TorvikMatchManager::AnimateOutChessGridCanvasWithDelayAndUpdateIndicator() {
    // Runs as one of the puzzle's routines, so StopRoutines in OnPuzzleEnd drops it if the verdict
    // comes within this delay. The board then does not fade and no wait is announced for a puzzle
    // that is over.
    co_await Seconds(1.2F);
    Board().FadeOutChessGridCanvas();
    view_.opponentSide->AnnounceWait();
}

void TorvikMatchManager::OnPuzzleEnd(const PuzzleEnd& msg) {
    if (torvikMatchEndState_ != TorvikMatchEndState::NotEnded) return;
    Log::Info(fmt::format("OnPuzzleEnd : Puzzle end called {}", msg.puzzleIdx));
    const PlayerPuzzlesInfo& self = msg.getSelf(Keeper().isP1());
    const PlayerPuzzlesInfo& opp = msg.getOpp(Keeper().isP1());
    StopRoutines();
    // The verdict can overtake the board's reply, or the player's own clock.
    if (game_.State() && !IsPhaseAtGameOver()) {
        using enum TorvikMatchPhase;
        EndPuzzleForPlayer({self.IsCorrect() ? F_QuestionOverWon : F_QuestionOverLost, "PVPPuzzleEnd"});
    }
    // Written after EndPuzzleForPlayer, so that the referee's word replaces whatever the local
    // ending left in these flags.
    boolIsPlayerDoneWithQuestion_ = self.IsDone();
    boolIsPlayerLastAnswerCorrect_ = self.IsCorrect();
    view_.opponentSide->SetAnswer(opp.IsDone(), opp.IsCorrect());
    SetUpStarOverLayItems(msg);
    UpdateScoresPvp(msg);
    // Started last, when the answers, marks and scores of this puzzle are all in place for it.
    Play(ExecutePuzzleComplete_2("PVPPuzzleEnd"));
}

void TorvikMatchManager::SetUpStarOverLayItems(const PuzzleEnd& msg) {
    view_.goStarOverlay->ShowForPlayer(MarkAtPuzzleEnd(msg.getSelf(Keeper().isP1())), msg.puzzleIdx, false);
    view_.goStarOverlay->ShowForOpponent(MarkAtPuzzleEnd(msg.getOpp(Keeper().isP1())), msg.puzzleIdx, false);
}

void TorvikMatchManager::UpdateScoresPvp(const PuzzleEnd& msg) {
    Log::Info("UpdateScoresPvp :: Data = " + DumpJson(Json(msg)));
    const PlayerPuzzlesInfo& self = msg.getSelf(Keeper().isP1());
    const PlayerPuzzlesInfo& opp = msg.getOpp(Keeper().isP1());
    // Both clocks take the referee's figures, which may differ from what was counted down here.
    SyncRemainTime(self.timeRemain, opp.timeRemain);
    scoreboard_.Record(msg.puzzleIdx, self, opp);
    KeepRefereeAccount(msg.puzzleIdx, self, opp);
    PublishScores();
}

// Until the battle's end brings the whole of it.
void TorvikMatchManager::KeepRefereeAccount(int index, const PlayerPuzzlesInfo& self,
                                            const PlayerPuzzlesInfo& opp) {
    // Also turns away each index while the match has no puzzles, since the count is then 0.
    if (index < 0 || index >= totalPuzzlesCount()) return;
    const auto count = static_cast<std::size_t>(totalPuzzlesCount());
    // Resizing to the full count keeps the records already there and fills gaps with default ones:
    // in a battle of 5 where index 2 comes first, the other four are blank until their own word
    // arrives.
    refereeAccount_.self.resize(count);
    refereeAccount_.opp.resize(count);
    refereeAccount_.self[index] = self;
    refereeAccount_.opp[index] = opp;
}

void TorvikMatchManager::ProcessBattleEnd(const BattleEnd& msg) {
    // A copy, so it stays whole through the steps below even if the keeper changes its own.
    const std::optional<BattleInit> init = Keeper().GetBattleInitData();
    if (!init) return Log::Info("ProcessBattleEnd :: BATTLE_INIT is missing");
    // An end meant for another battle is neither acknowledged nor acted on.
    if (msg.matchId != init->matchId || msg.battleId != init->battleConfig.battleId) {
        return Log::Info("ProcessBattleEnd :: wrong matchId data");
    }
    // Sent before the check below, so a repeated message is acknowledged again, while its result
    // is booked only once.
    SendRecord(OpCode::BATTLE_END_ACK, BattleEndAck{msg.matchId});
    if (torvikMatchEndState_ != TorvikMatchEndState::NotEnded) return;

    const bool isP1 = Keeper().isP1();
    // The end of a puzzle may have been missed.
    ForEachPlayed(msg, [this](int index, const PlayerPuzzlesInfo& self, const PlayerPuzzlesInfo& opp) {
        scoreboard_.Record(index, self, opp);
    });
    PublishScores();
    matchStats_->FillPerPuzzleDataForPvP(msg.getSelfPast(isP1), msg.getOppPast(isP1),
                                         init->battleConfig.puzzles);
    // Set after the fill, so that nothing written there can replace it.
    if (msg.getOpp(isP1).isKicked) matchStats_->OpponentScore = MatchStatsData::kDidNotFinish;
    if (msg.endReason == kInsufficientPlayers) {
        EventsModel::ShowPopup.Raise(
            PopupType::MESSAGE_ONE_BUTTON,
            PopupModels::MessagePopupOneButtonModel{
                "Insufficient Players", "Not enough players to start the battle. Please try again later.",
                Action::Unowned(LeaveForLobby), "OK"});
    }
    // Reached with or without the popup: a battle short of players is ended like any other.
    TorvikMatchOver();
}

void TorvikMatchManager::OnOpponentStatusChanged(const PlayerInfoMsg& msg) {
    // In production neither the light nor the score is touched here, and a kicked opponent is
    // marked when the battle's end says so.
    if (EnvManager::isEnvProd()) return;
    view_.oppOnlineStatus->SetColor(msg.isKicked ? kKicked : kOnline);
    if (msg.isKicked) matchStats_->OpponentScore = MatchStatsData::kDidNotFinish;
}

}  // namespace torvik
