#include "match/battle/LiveBattle.h"

#include <fmt/format.h>

#include <limits>

#include "core/DI.h"
#include "core/EventsModel.h"
#include "engine/async/Waits.h"
#include "online/battle/PVPBattleDataManager.h"
#include "online/battle/PVPGameManager.h"
#include "online/client/NakamaClient.h"
#include "online/profile/DpOptionManager.h"
#include "support/Log.h"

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

OppDetails TorvikMatchManager::LiveBattle::Who() const {
    return DI::di().pvpGameManager->OpponentDetails();
}

OpponentSide::Rival::Looks TorvikMatchManager::LiveBattle::Shown() const {
    const SelfMetaData& metadata = DI::di().nakamaClient->oppMetaData;
    Looks looks{.name = Who().username,
                .picture = DI::di().dpOptionManager->config().GetDpSprite(metadata.profile.dp),
                .flag = metadata.profile.country};
    const int arena = metadata.progress.arena;
    if (arena >= 0 && arena < std::numeric_limits<int>::max()) looks.arenaBadge = arena + 1;
    return looks;
}

// The referee has judged the answer; it is final once it is right.
Task<std::optional<OpponentSide::Rival::Answer>> TorvikMatchManager::LiveBattle::Weigh(bool isCorrect) const {
    co_await NextFrame();
    Log::Info(fmt::format("OnOpponentAnswerpVPCou :: Opponent Giving answer. isCorrect = {}", isCorrect));
    co_return Answer{.isCorrect = isCorrect, .isFinal = isCorrect};
}

}  // namespace torvik
