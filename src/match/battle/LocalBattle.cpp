#include "match/battle/LocalBattle.h"

#include <fmt/format.h>

#include "core/Logger.h"
#include "core/sound/Sounds.h"
#include "engine/async/Waits.h"
#include "engine/effects/Animator.h"
#include "match/battle/OpponentSide.h"
#include "match/timers/PuzzleRocketTimer.h"

namespace torvik {
namespace {

constexpr int kCountIn = 3;

}  // namespace

void TorvikMatchManager::LocalBattle::Begin() {
    match_.view_.goLoadingScreen->Play(BattleView::kLoadingOutro);
    match_.pendingStep_ = match_.Play(match_.InitWithNewQuestion());
}

Task<> TorvikMatchManager::LocalBattle::MoveToNextQuestion() {
    return match_.MoveToNextQuestionWithDelays();
}

void TorvikMatchManager::LocalBattle::StartFirstGame() {
    match_.view_.puzzleDelayTimer->StartTimer(kCountIn,
                                              {&match_, &TorvikMatchManager::OnPuzzleStartTimerDone});
    OndrixUtils::PauseGame(true);
}

void TorvikMatchManager::LocalBattle::OnPlayerMove(const std::string& /*move*/, bool /*isCorrect*/) {}

void TorvikMatchManager::LocalBattle::OnPlayerDone(std::string_view caller) {
    match_.Play(match_.ExecutePuzzleComplete_2(caller));
}

Task<> TorvikMatchManager::LocalBattle::LingerOnTheAnswer() {
    return match_.LingerOnTheAnswer();
}

Task<> TorvikMatchManager::LocalBattle::WaitForTheOpponent() {
    match_.view_.opponentSide->AnnounceWait();
    co_await Until([this] { return match_.view_.opponentSide->boolIsBotDoneWithQuestion(); });
}

Task<> TorvikMatchManager::LocalBattle::ScoreThePuzzle() {
    co_await Seconds(1.5F);
    match_.UpdateScores();
}

void TorvikMatchManager::LocalBattle::CountThePuzzle() {
    Logger::PrintFlowLog(
        fmt::format("ExecuteQuestionComplete_2 :: Exit :: Incrementing intTotalQuestionsPlayed to = {}",
                    ++match_.intTotalQuestionsPlayed_));
}

Task<> TorvikMatchManager::LocalBattle::GoOn() {
    return match_.InitWithNewQuestion();
}

}  // namespace torvik
