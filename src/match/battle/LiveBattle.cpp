#include "match/battle/LiveBattle.h"

#include "core/EventsModel.h"

namespace torvik {

void TorvikMatchManager::LiveBattle::Begin() {
    match_.InitializePVPForBattle();
}

Task<> TorvikMatchManager::LiveBattle::MoveToNextQuestion() {
    return match_.MoveToNextQuestionWithDelaysPvp();
}

// No count-in: the puzzle starts at once, on the referee's clocks.
void TorvikMatchManager::LiveBattle::StartFirstGame() {
    EventsModel::PUZZLE_STARTED_AFTER_ROCKET_TIMER.Raise(match_.intTotalQuestionsPlayed_, 0, false);
    match_.CatchUpClocks();
}

void TorvikMatchManager::LiveBattle::OnPlayerMove(const std::string& move, bool isCorrect) {
    match_.PVPOnSelfMadeMove(move, isCorrect);
}

// A live puzzle is completed when the referee says so.
void TorvikMatchManager::LiveBattle::OnPlayerDone(std::string_view /*caller*/) {}

// The referee has ended the puzzle for both sides and scored it.
Task<> TorvikMatchManager::LiveBattle::LingerOnTheAnswer() {
    co_return;
}

Task<> TorvikMatchManager::LiveBattle::WaitForTheOpponent() {
    co_return;
}

Task<> TorvikMatchManager::LiveBattle::ScoreThePuzzle() {
    co_return;
}

// The referee numbers the puzzles as it starts them.
void TorvikMatchManager::LiveBattle::CountThePuzzle() {}

Task<> TorvikMatchManager::LiveBattle::GoOn() {
    co_return;
}

}  // namespace torvik
