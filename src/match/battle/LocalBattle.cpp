/*
 * Gives the match the steps of a battle against the bot, each a thin call back into the match,
 * which keeps the board, the clocks and the scores. Begin queues the first puzzle as the match's
 * pending step, and the player's finishing a puzzle sets off the match's completion routine.
 * Waiting for the bot, scoring, counting and going on are separate steps, so that the match can
 * order them. Weigh stands apart from these: it turns a proposed bot answer into the one that is
 * given, or into none.
 */
#include "match/battle/LocalBattle.h"

#include <fmt/format.h>

#include "core/Logger.h"
#include "core/MatchWideState.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/sound/Sounds.h"
#include "engine/async/Waits.h"
#include "engine/effects/Animator.h"
#include "match/battle/OpponentSide.h"
#include "match/timers/CountdownTimerManager.h"
#include "match/timers/PuzzleRocketTimer.h"
#include "online/profile/OpponentBotProfile.h"
#include "support/Log.h"

namespace torvik {
namespace {

constexpr int kCountIn = 3;

using Answer = OpponentSide::Rival::Answer;

// A beginner is never beaten to an answer, and never gets far ahead: the bot answers once the player has, or
// the clock has run out, and not at all if its own has. The match is held by Ref across the waits.
Task<std::optional<Answer>> WeighForABeginner(Ref<TorvikMatchManager> match, bool isCorrect) {
    if (!match->boolIsPlayerDoneWithQuestion())
        Log::Info("OnOpponentAnswerCou :: Waiting for player to answer or time up");
    co_await NextFrame();
    co_await Until(
        [match] { return match->boolIsPlayerDoneWithQuestion() || match->PlayerCountdown().isTimeUp(); });
    // Looked at after the wait, because the bot's clock can run out while the player is still
    // thinking.
    if (match->OpponentCountdown().isTimeUp()) co_return std::nullopt;
    const bool playerLeads =
        OndrixUtils::Match().playerCorrectCount > OndrixUtils::Match().opponentCorrectCount;
    // With the player ahead 2 to 1, the bot copies the player's result, right or wrong. When the
    // score is level, the bot leads, or the player ran out of time, the proposed answer stands.
    if (playerLeads && match->boolIsPlayerDoneWithQuestion())
        isCorrect = match->boolIsPlayerLastAnswerCorrect();
    co_return Answer{.isCorrect = isCorrect};
}

}  // namespace

void TorvikMatchManager::LocalBattle::Begin() {
    match_.view_.goLoadingScreen->Play(BattleView::kLoadingOutro);
    // Kept as the pending step so that the match can still stop it.
    match_.pendingStep_ = match_.Play(match_.InitWithNewQuestion());
}

Task<> TorvikMatchManager::LocalBattle::MoveToNextQuestion() {
    return match_.MoveToNextQuestionWithDelays();
}

void TorvikMatchManager::LocalBattle::StartFirstGame() {
    match_.view_.puzzleDelayTimer->StartTimer(kCountIn,
                                              {&match_, &TorvikMatchManager::OnPuzzleStartTimerDone});
    // Nothing in this class lifts the CountIn pause again.
    OndrixUtils::PauseGame(OndrixUtils::PauseCause::CountIn, true);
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
    // There is no time limit here: the wait lasts until the bot is marked done or the routine is
    // stopped.
    co_await Until([this] { return match_.view_.opponentSide->boolIsBotDoneWithQuestion(); });
}

Task<> TorvikMatchManager::LocalBattle::ScoreThePuzzle() {
    co_await Seconds(1.5F);
    match_.UpdateScores();
}

void TorvikMatchManager::LocalBattle::CountThePuzzle() {
    // The count moves on inside the message's argument, so this line counts as well as logs: from
    // 2 it stores and prints 3.
    Logger::PrintFlowLog(
        fmt::format("ExecuteQuestionComplete_2 :: Exit :: Incrementing intTotalQuestionsPlayed to = {}",
                    ++match_.intTotalQuestionsPlayed_));
}

Task<> TorvikMatchManager::LocalBattle::GoOn() {
    return match_.InitWithNewQuestion();
}

OppDetails TorvikMatchManager::LocalBattle::Who() const {
    return OndrixUtils::GetCurrentBotProfile().Details();
}

OpponentSide::Rival::Looks TorvikMatchManager::LocalBattle::Shown() const {
    // A copy of its own, so moving the strings out leaves the stored profile whole.
    OpponentBotProfile bot = OndrixUtils::GetCurrentBotProfile();
    return {.name = std::move(bot.name), .picture = std::move(bot.dp), .flag = std::move(bot.flag)};
}

// The bot's answer is final once it is right; in the battle without a clock, at once.
Task<std::optional<Answer>> TorvikMatchManager::LocalBattle::Weigh(bool isCorrect) const {
    const int battle = CurrentBattleNumber();
    std::optional<Answer> answer = Answer{.isCorrect = isCorrect};
    if (FeatureSwitches().IsEarlyMatch(battle)) answer = co_await WeighForABeginner(match_, isCorrect);
    if (!answer) co_return std::nullopt;
    Log::Info(
        fmt::format("OnOpponentAnswerCou :: Opponent Giving answer. isCorrect = {}", answer->isCorrect));
    answer->isFinal = answer->isCorrect || battle == FeatureSwitches().noTimerMatch;
    co_return answer;
}

}  // namespace torvik
