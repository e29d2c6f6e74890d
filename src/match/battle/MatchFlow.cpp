// What the sides of the battle may ask of it (BattleFlow.h): the live side relays the referee's word through
// these.
#include "match/battle/TorvikMatchManager.h"
#include "match/timers/CountdownTimerManager.h"
#include "match/view/BoardView.h"
#include "match/view/PieceDrag.h"

namespace torvik {
namespace {

using enum TorvikMatchPhase;

}  // namespace

void TorvikMatchManager::BeginPuzzle(int index) {
    // Whatever is left of the last puzzle must not reach into this one.
    StopRoutines();
    view_.drag->CancelPieceDrag();
    Board().AnimateOutChessGridCanvas();
    PlayerCountdown().PauseCountdown();
    OpponentCountdown().PauseCountdown();
    intTotalQuestionsPlayed_ = index;
    pendingStep_ = Play(InitWithNewQuestion());
}

void TorvikMatchManager::EndPuzzleAsTold(bool isDone, bool isCorrect) {
    StopRoutines();
    if (game_.State() && !IsPhaseAtGameOver()) {
        EndPuzzleForPlayer({isCorrect ? F_QuestionOverWon : F_QuestionOverLost, "PVPPuzzleEnd"});
    }
    boolIsPlayerDoneWithQuestion_ = isDone;
    boolIsPlayerLastAnswerCorrect_ = isCorrect;
}

void TorvikMatchManager::CompletePuzzle(std::string_view caller) {
    Play(ExecutePuzzleComplete_2(caller));
}

void TorvikMatchManager::DropPendingStep() {
    pendingStep_.Stop();
}

Routine TorvikMatchManager::RunWithThePuzzle(Task<> task) {
    return Run(std::move(task));
}

void TorvikMatchManager::Abandon() {
    torvikMatchEndState_ = TorvikMatchEndState::Abandoned;
    analytics_.SendMatchEndEvent(intTotalQuestionsPlayed_, torvikMatchEndState_);
}

}  // namespace torvik
