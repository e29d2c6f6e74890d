// From one puzzle to the next: the banner, the count-in, the player's ending, the wait for the opponent.
#include <fmt/format.h>

#include <stdexcept>

#include "companions/results/GameOverUIManager.h"
#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/device/HapticsManager.h"
#include "engine/base/Time.h"
#include "match/battle/TorvikMatchManager.h"
#include "match/journey/JourneyProgress.h"
#include "match/timers/CountdownTimerManager.h"
#include "match/timers/PuzzleRocketTimer.h"
#include "match/view/BoardView.h"
#include "match/view/PieceDrag.h"
#include "match/widgets/NextPuzzleIndicator.h"
#include "match/widgets/PuzzleHeader.h"
#include "match/widgets/StarOverlayUIManager.h"
#include "ui/sound/Sounds.h"

namespace torvik {
namespace {

using enum TorvikMatchPhase;

constexpr float kBannerSeconds = 2;
constexpr int kCountIn = 3;
constexpr float kLongestWaitForReply = 2;

}  // namespace

// The set-up has to come first, since the banner shows the puzzle count and multiplier that it
// fills in. The phase moves on when the banner's time is over.
Task<> TorvikMatchManager::InitWithNewQuestion() {
    SetUpPuzzle();
    if (IsLive()) co_await Seconds(0.2F);
    view_.goGameConnectingUI->SetActive(false);
    // The number played counts from zero, so with 0 played out of 5 the banner gets puzzle 1 of 5.
    view_.nextPuzzleIndicator->IndicatePuzzleNumber(intTotalQuestionsPlayed_ + 1, totalPuzzlesCount_,
                                                    terms_.multiplierText);
    co_await Seconds(IsLive() ? LiveBannerSeconds() : kBannerSeconds);
    analytics_.LogPuzzleStartEvent(intTotalQuestionsPlayed_, game_);
    MoveToPhase(B_PreMatchConnectingToBot);
}

void TorvikMatchManager::SetUpPuzzle() {
    // A count of zero marks the first puzzle of the battle. It must be read here, because the
    // count is overwritten further down.
    const bool isFirst = totalPuzzlesCount_ == 0;
    const TorvikMatchModel lists = ParseMatchDataAndValidateIfSane(OndrixUtils::confActCurrentActivity());
    terms_ = TermsOfPuzzle(lists, intTotalQuestionsPlayed_);
    // The new game is built from the mode of the old one, which is read before the assignment
    // replaces it; the first puzzle has no predecessor and starts from BotPVPMatch. An index past
    // the end of the list makes at() throw.
    game_ = PuzzleGame(Puzzle::Read(OndrixUtils::confPuzzles().at(intTotalQuestionsPlayed_),
                                    isFirst ? MatchModes::BotPVPMatch : game_.GetPuzzle().mode));
    totalPuzzlesCount_ = static_cast<int>(lists.arrQuestionSymLinks.size());
    if (isFirst) {
        analytics_.SendMatchStartEvent(intTotalQuestionsPlayed_);
        matchStats_->ResetOnNewBattle(totalPuzzlesCount_);
        PublishScores();
    }
    analytics_.OnPuzzleSetUp();

    phCurrentPhase_ = A_PreMatchAnimations;
    isCurrentPuzzleActive_ = true;
    // Otherwise a retry of the last puzzle would make the next one reuse the old board and skip
    // its first start.
    OndrixUtils::Match().isRetryPuzzle = false;
    // The old isCorrect stays until EndPuzzleForPlayer replaces the whole answer.
    player_.isDone = false;
    view_.opponentSide->StartNewPuzzle();
    view_.goPuzzleOverUI->Hide();
    view_.goStarOverlay->ShowPuzzle(intTotalQuestionsPlayed_, totalPuzzlesCount_);
    // Both sides get the same limit, set before the refill so that the refill can work from the
    // new total.
    for (const auto& countdown : {view_.player.countdown, view_.opponent.countdown}) {
        countdown->SetTotalTime(terms_.timeLimit);
        countdown->RefillCountdownForNewPuzzle();
    }
}

// A live puzzle starts at once and brings its clocks up to date. Otherwise a count-in of 3 runs
// with the game paused, which also keeps CanPlayerMove false, and OnPuzzleStartTimerDone lifts the
// pause.
void TorvikMatchManager::StartCountdownTimers() {
    OndrixUtils::PlaySoundFX("zd_Meter_Start");
    Board().AnimateBlackKingPiece();
    if (IsLive()) {
        EventsModel::PUZZLE_STARTED_AFTER_ROCKET_TIMER.Raise(intTotalQuestionsPlayed_, 0, false);
        return CatchUpClocks();
    }
    view_.puzzleDelayTimer->StartTimer(kCountIn, {this, &TorvikMatchManager::OnPuzzleStartTimerDone});
    OndrixUtils::PauseGame(true);
}

void TorvikMatchManager::OnPuzzleStartTimerDone() {
    EventsModel::PUZZLE_STARTED_AFTER_ROCKET_TIMER.Raise(intTotalQuestionsPlayed_, 0, false);
    // If the focus is away when the count-in ends, the game stays paused.
    OndrixUtils::PauseGame(!hasFocus_);
}

// Asked when the turn is about to come back to the player.
bool TorvikMatchManager::EndsThePuzzleInstead() {
    // In coins mode the order of the tests decides: taking the last coin with the last move leaves
    // 0 moves but wins, because the coins are checked first. With moves left but none of them
    // legal the puzzle is lost.
    const bool isOutOfMoves = game_.MovesLeft() <= 0;
    if (!IsCoinsCollectMode()) {
        if (isOutOfMoves) ExecutePuzzleComplete(F_QuestionOverLost, "Moves depletion");
    } else if (game_.IsAllCoinsCollected()) {
        ExecutePuzzleComplete(F_QuestionOverWon, "CoinsCollect :: WIN :: No coins Left");
    } else if (isOutOfMoves) {
        ExecutePuzzleComplete(F_QuestionOverLost, "CoinsCollect :: LOSE :: No Move left");
    } else if (!game_.HasLegalMoves()) {
        ExecutePuzzleComplete(F_QuestionOverLost, "CoinsCollect :: LOSE :: No Legal Move left");
    }
    // The endings above change the phase before they return, so the phase tells whether one of
    // them was taken. It is also true if the puzzle had already ended.
    return IsGameOver(phCurrentPhase_);
}

// F_QuestionOverWon is the one phase that counts as solved; another ending gets the cross.
void TorvikMatchManager::ExecutePuzzleComplete(TorvikMatchPhase ending, std::string_view caller) {
    const bool isSolved = ending == F_QuestionOverWon;
    view_.goStarOverlay->ShowForPlayer(isSolved ? FeedbackTypes::Star : FeedbackTypes::Cross,
                                       intTotalQuestionsPlayed_);
    view_.goPuzzleOverUI->Show(isSolved);
    if (!IsCoinsCollectMode()) EventsModel::Vibrate.Raise(isSolved ? HapticType::Success : HapticType::Failure);
    EndPuzzleForPlayer(ending, fmt::format("ExecuteQuestionComplete :: {}", caller));
}

// The caller's text is copied into a string for the coroutine, because the view may point at a
// temporary that dies while the coroutine is still waiting.
void TorvikMatchManager::EndPuzzleForPlayer(TorvikMatchPhase ending, std::string_view caller) {
    // Both flags are replaced together, before the log entry and the closing coroutine read them.
    player_ = {.isDone = true, .isCorrect = ending == F_QuestionOverWon};
    analytics_.LogPuzzleOverEvent(intTotalQuestionsPlayed_, game_,
                                  {player_.isCorrect, terms_.timeLimit, PlayerCountdown().floatSecondsLeft()});
    MoveToPhase(ending);
    view_.header->ClearMovesLeftReadout();
    // A live puzzle is completed when the referee says so.
    if (!IsLive()) Play(ExecutePuzzleComplete_2(std::string(caller)));
}

// Closes the puzzle in a fixed order: the answer lingers, the player's end is announced, the
// opponent finishes, the scores change, the board is cleared. The two end events stand on either
// side of the wait for the opponent.
Task<> TorvikMatchManager::ExecutePuzzleComplete_2(std::string caller) {
    Logger::PrintFlowLog(fmt::format("ExecuteQuestionComplete_2 :: Entry :: {} :: done = {} :: correct = {}",
                                     caller, player_.isDone, player_.isCorrect));
    if (player_.isCorrect) {
        // Paused before its seconds are read for the event. After a wrong answer the clock runs
        // on, as the lingering below depends on it.
        PlayerCountdown().PauseCountdown();
        EventsModel::GAME_END_BEGIN_ON_PLAYER_WIN.Raise(PlayerCountdown().floatSecondsLeft(),
                                                        OpponentCountdown().floatSecondsLeft());
        EventsModel::HIDE_WARNING_BG.Raise();
    } else {
        EventsModel::GAME_END_BEGIN_ON_PLAYER_LOSE.Raise();
    }
    view_.drag->CancelPieceDrag();
    if (!IsLive()) co_await LingerOnTheAnswer();

    // Lowered after the lingering and not before, since RetryPuzzle refuses once the flag is down.
    isCurrentPuzzleActive_ = false;
    if (!IsLive()) OndrixUtils::StopAllSoundFX();
    view_.header->Hide();
    EventsModel::PUZZLE_ENDED_FOR_PLAYER.Raise(player_.isCorrect);
    Board().FadeOutChessGridCanvas();
    if (!IsLive()) {
        view_.opponentSide->WaitABitAndUpdateThinkingIndicator();
        co_await Until([this] { return view_.opponentSide->Answer().isDone; });
    }
    EventsModel::PUZZLE_ENDED.Raise(player_.isCorrect);
    PlayerCountdown().PauseCountdown();
    OpponentCountdown().PauseCountdown();

    if (!IsLive()) {
        co_await Seconds(1.5F);
        // The scores are updated before the countdown is depleted for them.
        UpdateScores();
    }
    co_await DepleteCountdownForScores();
    co_await ClearBoardAndGoOn();
}

// A wrong answer stays on the board while the clock runs, so that it can be retried.
Task<> TorvikMatchManager::LingerOnTheAnswer() {
    const FeatureSwitchModel& switches = FeatureSwitches();
    // In this case the wait on the clock is replaced by the fixed 1.5 seconds that a correct
    // answer gets.
    const bool wouldWaitForEver = CurrentBattleNumber() == switches.noTimerMatch && !switches.retryEnabled;
    if (player_.isCorrect || wouldWaitForEver) {
        co_await Seconds(1.5F);
        co_return;
    }
    // Ends when the clock stops counting or has 0.1 seconds or less: at 0.5 it waits on, at 0.05
    // it goes on to the last short pause.
    co_await While([this] { return PlayerCountdown().IsCounting() && PlayerCountdown().floatSecondsLeft() > 0.1F; });
    co_await Seconds(0.3F);
}

Task<> TorvikMatchManager::ClearBoardAndGoOn() {
    Board().AnimateOutChessGridCanvas();
    view_.goPuzzleOverUI->Hide();
    OndrixUtils::StopAllSoundFX();
    if (!IsLive()) {
        // This log call also does the counting: the increment in its argument moves the match to
        // the next puzzle and has to happen before the comparison below.
        Logger::PrintFlowLog(
            fmt::format("ExecuteQuestionComplete_2 :: Exit :: Incrementing intTotalQuestionsPlayed to = {}",
                        ++intTotalQuestionsPlayed_));
    }
    // Compared after the increment: the fifth of 5 puzzles makes the number 5 and ends the battle.
    const bool haveWePlayedAllQuestions = intTotalQuestionsPlayed_ == totalPuzzlesCount_;
    if (haveWePlayedAllQuestions) {
        ShowVerdict();
    } else if (!IsLive()) {
        // Started without waiting for it, so its banner overlaps the clearing. The old canvas goes
        // after 1 second, while the 2-second banner still holds back the next phase.
        pendingStep_ = Play(InitWithNewQuestion());
    }
    co_await Seconds(1);
    Board().DestroyChessGridCanvas();
    if (!haveWePlayedAllQuestions) co_return;
    co_await Seconds(1);
    Logger::PrintInfoLog("InitWithNewQuestion :: Have played all puzzles");
    TorvikMatchOver();
}

void TorvikMatchManager::LostQuestionFromTimeDepletion(const std::string& id) {
    // The id "opp" belongs to the opponent's clock; another id is taken as the player's.
    if (id == "opp") return view_.opponentSide->OnTimeUp();
    // Blocks further moves and a retry at once, although the phase changes later.
    isCurrentPuzzleActive_ = false;
    view_.drag->CancelPieceDrag();
    OndrixUtils::StopAllSoundFX();
    Play(WaitAndLostQuestionFromTimeDepletion());
}

Task<> TorvikMatchManager::WaitAndLostQuestionFromTimeDepletion() {
    // A move that was made in time may still win.
    co_await While([this, deadline = Time::Now() + kLongestWaitForReply] {
        return phCurrentPhase_ == E2_QuestionInProgressWaitingForAIMove && Time::Now() < deadline;
    });
    if (phCurrentPhase_ == F_QuestionOverWon) co_return;

    view_.goStarOverlay->ShowForPlayer(FeedbackTypes::TimeOut, intTotalQuestionsPlayed_);
    view_.goPuzzleOverUI->SetMatchStatusTxt("");
    EventsModel::GAME_END_BEGIN_ON_PLAYER_LOSE.Raise();
    // A loss that came in during the wait has already closed the puzzle, so it must not be ended a
    // second time. Otherwise the pending step is stopped first, or it could hand the turn back
    // after the ending.
    if (!IsGameOver(phCurrentPhase_)) {
        pendingStep_.Stop();
        EndPuzzleForPlayer(F_QuestionOverLost, "WaitAndLostQuestionFromTimeDepletion :: timeout");
    }
    view_.opponentSide->WaitABitAndUpdateThinkingIndicator();
}

void TorvikMatchManager::Cheat(TorvikMatchPhase ending) {
    // Needs an active puzzle, a state and a finished count-in; in other cases the call does
    // nothing.
    if (!isCurrentPuzzleActive_ || !game_.State() || view_.puzzleDelayTimer->IsRunning()) return;
    StopRoutines();
    EventsModel::SAFETY_STOP_OPP_SIMULATION.Raise();
    PlayerCountdown().PauseCountdown();
    ExecutePuzzleComplete(ending, "Empty");
}

}  // namespace torvik
