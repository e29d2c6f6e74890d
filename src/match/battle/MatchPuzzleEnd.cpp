// The end of a puzzle: the player's answer or time-out, the wait for the opponent, and the step to the next.
#include <fmt/format.h>

#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/device/HapticsManager.h"
#include "core/sound/Sounds.h"
#include "engine/base/Time.h"
#include "match/battle/TorvikMatchManager.h"
#include "match/timers/CountdownTimerManager.h"
#include "match/timers/PuzzleRocketTimer.h"
#include "match/view/BoardView.h"
#include "match/view/PieceDrag.h"
#include "match/widgets/GameOverUIManager.h"
#include "match/widgets/PuzzleHeader.h"
#include "match/widgets/StarOverlayUIManager.h"

namespace torvik {
namespace {

using enum TorvikMatchPhase;

constexpr float kLongestWaitForReply = 2;

}  // namespace

// The verdict comes from JudgePuzzle, and the same ending then drives the vibration, the display
// and the closing. PlayBoardReply passes false here, as its ending comes from the game's state.
void TorvikMatchManager::ExecutePuzzleComplete(bool boolPuzzleGameOverFromMovesDepletion) {
    const PuzzleEnding ending = JudgePuzzle(game_, boolPuzzleGameOverFromMovesDepletion);
    if (!IsCoinsCollectMode())
        EventsModel::Vibrate.Raise(ending.IsSolved() ? HapticType::Success : HapticType::Failure);
    ShowEnding(ending);
    EndPuzzleForPlayer(ending);
}

void TorvikMatchManager::ShowEnding(PuzzleEnding ending) {
    view_.goPuzzleOverUI->Show();
    view_.goPuzzleOverUI->SetMatchStatusTxt(ending.IsSolved() ? "Solved!" : "Not quite!");
    // A solved puzzle leaves here, so the next button is disabled just for an unsolved one.
    if (ending.IsSolved()) return view_.goStarOverlay->ShowGoPositiveForPlayer(intTotalQuestionsPlayed_);
    view_.goStarOverlay->ShowGoNegativeForPlayer(intTotalQuestionsPlayed_);
    view_.goPuzzleOverUI->DisableNextButton();
}

Task<> TorvikMatchManager::WaitABitAndShowGameOverScreen() {
    co_await Seconds(0.01F);
    view_.goPuzzleOverUI->Show();
}

void TorvikMatchManager::EndPuzzleForPlayer(PuzzleEnding ending) {
    // Both flags must be set before the closing coroutine starts, as it picks its branch and its
    // events from them.
    boolIsPlayerDoneWithQuestion_ = true;
    boolIsPlayerLastAnswerCorrect_ = ending.IsSolved();
    analytics_.LogPuzzleOverEvent(
        intTotalQuestionsPlayed_, game_,
        {ending.IsSolved(), GetCurrentQuestionTimeLimit(), PlayerCountdown().floatSecondsLeft()});
    MoveToPhase(ending.phase);
    view_.header->ClearMovesLeftReadout();
    // If the side does not run the puzzles itself, the closing is not started from here.
    if (Side().RunsThePuzzles()) Play(ExecutePuzzleComplete_2(ending.caller));
}

// The caller is a view and is read just once, before the first wait. Using it after a co_await
// would require its text to live that long.
Task<> TorvikMatchManager::ExecutePuzzleComplete_2(std::string_view caller) {
    Logger::PrintFlowLog(fmt::format("ExecuteQuestionComplete_2 :: Entry :: {} :: done = {} :: correct = {}",
                                     caller, boolIsPlayerDoneWithQuestion_, boolIsPlayerLastAnswerCorrect_));
    if (boolIsPlayerLastAnswerCorrect_) {
        // The clock is stopped before its seconds go into the event. After a wrong answer it is
        // left running through the lingering and is paused further down.
        PlayerCountdown().PauseCountdown();
        EventsModel::GAME_END_BEGIN_ON_PLAYER_WIN.Raise(PlayerCountdown().floatSecondsLeft(),
                                                        OpponentCountdown().floatSecondsLeft());
        EventsModel::HIDE_WARNING_BG.Raise();
    } else {
        EventsModel::GAME_END_BEGIN_ON_PLAYER_LOSE.Raise();
    }
    view_.drag->CancelPieceDrag();
    co_await Side().LingerOnTheAnswer();

    // Until this line a wrong answer can still be retried, because RetryPuzzle tests the flag.
    isCurrentPuzzleActive_ = false;
    OndrixUtils::StopAllSoundFX();
    view_.header->Hide();
    EventsModel::PUZZLE_ENDED_FOR_PLAYER.Raise(boolIsPlayerLastAnswerCorrect_);
    Board().FadeOutChessGridCanvas();
    // The side decides how to wait. The event before it reports the player's end, the one after it
    // the end of the whole puzzle.
    co_await Side().WaitForTheOpponent();
    EventsModel::PUZZLE_ENDED.Raise(boolIsPlayerLastAnswerCorrect_);
    PlayerCountdown().PauseCountdown();
    OpponentCountdown().PauseCountdown();

    // Scoring is awaited before the countdown is depleted for the scores, and the board is cleared
    // last.
    co_await Side().ScoreThePuzzle();
    co_await DepleteCountdownForScores();
    co_await ClearBoardAndGoOn();
}

Task<> TorvikMatchManager::ClearBoardAndGoOn() {
    Board().AnimateOutChessGridCanvas();
    view_.goPuzzleOverUI->Hide();
    OndrixUtils::StopAllSoundFX();
    // Against the bot the match counts the puzzle and goes on; a referee numbers the puzzles as it begins
    // them.
    if (Side().RunsThePuzzles()) {
        // The increment sits inside the log's argument, so this call is what advances the puzzle
        // number. It must run before the next step is started, which compares that number with the
        // total.
        Logger::PrintFlowLog(
            fmt::format("ExecuteQuestionComplete_2 :: Exit :: Incrementing intTotalQuestionsPlayed to = {}",
                        ++intTotalQuestionsPlayed_));
        // Runs alongside the rest of this routine, which destroys the old canvas a second later.
        pendingStep_ = Play(CoRoutine_WaitABitAndGoToTheNextQuestionIfItExistsOrEndGame());
    }
    co_await Seconds(1);
    Board().DestroyChessGridCanvas();
}

Task<> TorvikMatchManager::CoRoutine_WaitABitAndGoToTheNextQuestionIfItExistsOrEndGame() {
    // Tested after the number has been raised: the verdict belongs to the last puzzle and stays 2
    // seconds before the routine goes on.
    if (haveWePlayedAllQuestions()) {
        Logger::PrintInfoLog("The last puzzle is played: the battle is ending");
        ShowVerdict();
        co_await Seconds(2);
    }
    co_await InitWithNewQuestion();
}

void TorvikMatchManager::LostQuestionFromTimeDepletion(const std::string& id) {
    if (id == "opp") return view_.opponentSide->OnTimeUp();
    // Stops moves and retries at once, while the phase is left alone so that the routine below can
    // see whether a reply is still awaited.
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
    // The awaited reply has won the puzzle, so nothing of the time-out is shown.
    if (phCurrentPhase_ == F_QuestionOverWon) co_return;

    view_.goStarOverlay->ShowGoTimeOutForPlayer(intTotalQuestionsPlayed_);
    view_.goPuzzleOverUI->SetMatchStatusTxt("");
    EventsModel::GAME_END_BEGIN_ON_PLAYER_LOSE.Raise();
    // If the reply brought a loss, the puzzle is already closed and just the time-out display is
    // added. If not, the pending step is stopped before the ending, so that it cannot move the
    // phase afterwards.
    if (!IsPhaseAtGameOver()) {
        pendingStep_.Stop();
        EndPuzzleForPlayer({F_QuestionOverLost, "WaitAndLostQuestionFromTimeDepletion :: timeout"});
    }
    view_.opponentSide->AnnounceWait();
}

void TorvikMatchManager::Cheat(TorvikMatchPhase phase) {
    // Refused during the count-in, without a state, or once the puzzle is no longer active.
    if (!isCurrentPuzzleActive_ || !game_.State() || view_.puzzleDelayTimer->IsRunning()) return;
    StopRoutines();
    EventsModel::SAFETY_STOP_OPP_SIMULATION.Raise();
    PlayerCountdown().PauseCountdown();
    // Built by hand from the given phase, so JudgePuzzle is not asked and the vibration of a
    // played ending is left out.
    const PuzzleEnding ending{phase, "Empty"};
    ShowEnding(ending);
    EndPuzzleForPlayer(ending);
}

}  // namespace torvik
