#include "match/battle/BotSide.h"

#include <fmt/format.h>

#include "core/EventsModel.h"
#include "core/MatchWideState.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/sound/Sounds.h"
#include "engine/async/Waits.h"
#include "engine/draw/Image.h"
#include "engine/effects/Animator.h"
#include "match/battle/BattleFlow.h"
#include "match/battle/BattleTally.h"
#include "match/battle/BattleView.h"
#include "match/rules/Solution.h"
#include "match/timers/CountdownTimerManager.h"
#include "match/timers/PuzzleRocketTimer.h"
#include "match/view/BoardView.h"
#include "online/profile/OpponentBotProfile.h"
#include "support/Log.h"

namespace torvik {
namespace {

constexpr int kCountIn = 3;
constexpr float kBannerSeconds = 2;

using Answer = OpponentSide::Rival::Answer;

}  // namespace

void BotSide::Begin() {
    view_.goGameConnectingUI->SetActive(false);
    view_.oppOnlineStatus->GetNode().SetActive(false);
    view_.goLoadingScreen->Play(BattleView::kLoadingOutro);
}

BattleSide::Banner BotSide::BannerTimes() const {
    return {.seconds = kBannerSeconds};
}

// The count-in holds the game still until the puzzle's clocks start.
void BotSide::StartClocks() {
    view_.puzzleDelayTimer->StartTimer(kCountIn, {this, &BotSide::OnPuzzleStartTimerDone});
    OndrixUtils::PauseGame(OndrixUtils::PauseCause::CountIn, true);
}

void BotSide::OnPuzzleStartTimerDone() {
    EventsModel::PUZZLE_STARTED_AFTER_ROCKET_TIMER.Raise(match_.intTotalQuestionsPlayed(), 0, false);
    OndrixUtils::PauseGame(OndrixUtils::PauseCause::CountIn, false);
}

bool BotSide::HasNoTimer() const {
    return CurrentBattleNumber() == FeatureSwitches().noTimerMatch;
}

// A wrong answer stays on the board while the clock runs, so that it can be retried.
Task<> BotSide::LingerOnTheAnswer() {
    const FeatureSwitchModel& switches = FeatureSwitches();
    const bool wouldWaitForEver = CurrentBattleNumber() == switches.noTimerMatch && !switches.retryEnabled;
    if (match_.boolIsPlayerLastAnswerCorrect() || wouldWaitForEver) {
        co_await Seconds(1.5F);
        co_return;
    }
    co_await While([this] {
        return match_.PlayerCountdown().IsCounting() && match_.PlayerCountdown().floatSecondsLeft() > 0.1F;
    });
    co_await Seconds(0.3F);
}

Task<> BotSide::WaitForTheOpponent() {
    view_.opponentSide->AnnounceWait();
    co_await Until([this] { return view_.opponentSide->boolIsBotDoneWithQuestion(); });
}

Task<> BotSide::ScoreThePuzzle() {
    co_await Seconds(1.5F);
    UpdateScores();
}

void BotSide::UpdateScores() {
    const OpponentSide& opponent = *view_.opponentSide;
    const bool hasPlayerSolved =
        match_.boolIsPlayerDoneWithQuestion() && match_.boolIsPlayerLastAnswerCorrect();
    const bool hasOpponentSolved =
        opponent.boolIsBotDoneWithQuestion() && opponent.boolIsBotLastAnswerCorrect();
    const PuzzleStakes stakes{.baseScore = match_.GetCurrBaseScore(),
                              .multiplier = match_.GetCurrentQuestionMultiplier(),
                              .timeBonus = match_.GetCurrTimeBonusScore()};
    tally_.Scores().Record(match_.intTotalQuestionsPlayed(), stakes,
                           {hasPlayerSolved, match_.PlayerCountdown().floatSecondsLeft()},
                           {hasOpponentSolved, match_.OpponentCountdown().floatSecondsLeft()});
    StoreMatchStatsOnPuzzleEnd();
    tally_.Publish(Who());
}

// The server's puzzles have been made into journey nodes, so this serves its bot battles too.
void BotSide::StoreMatchStatsOnPuzzleEnd() {
    tally_.Stats().OnPuzzleEnd(match_.intTotalQuestionsPlayed(),
                               ReviewOf(match_.Game(), match_.boolIsPlayerLastAnswerCorrect(),
                                        view_.opponentSide->boolIsBotLastAnswerCorrect()));
}

OppDetails BotSide::Who() const {
    return OndrixUtils::GetCurrentBotProfile().Details();
}

OpponentSide::Rival::Looks BotSide::Shown() const {
    OpponentBotProfile bot = OndrixUtils::GetCurrentBotProfile();
    return {.name = std::move(bot.name), .picture = std::move(bot.dp), .flag = std::move(bot.flag)};
}

// A beginner is never beaten to an answer, and never gets far ahead: the bot answers once the player has, or
// the clock has run out, and not at all if its own has. The side, and the match that owns it, are held by Ref
// across the waits.
Task<std::optional<Answer>> BotSide::WeighForABeginner(bool isCorrect) const {
    const Ref<const BotSide> self = *this;
    if (!match_.boolIsPlayerDoneWithQuestion())
        Log::Info("OnOpponentAnswerCou :: Waiting for player to answer or time up");
    co_await NextFrame();
    co_await Until([self] {
        return !self || self->match_.boolIsPlayerDoneWithQuestion() ||
               self->match_.PlayerCountdown().isTimeUp();
    });
    if (!self || match_.OpponentCountdown().isTimeUp()) co_return std::nullopt;
    const bool playerLeads =
        OndrixUtils::Match().playerCorrectCount > OndrixUtils::Match().opponentCorrectCount;
    if (playerLeads && match_.boolIsPlayerDoneWithQuestion())
        isCorrect = match_.boolIsPlayerLastAnswerCorrect();
    co_return Answer{.isCorrect = isCorrect};
}

// The bot's answer is final once it is right; in the battle without a clock, at once.
Task<std::optional<Answer>> BotSide::Weigh(bool isCorrect) const {
    const int battle = CurrentBattleNumber();
    std::optional<Answer> answer = Answer{.isCorrect = isCorrect};
    if (FeatureSwitches().IsEarlyMatch(battle)) answer = co_await WeighForABeginner(isCorrect);
    if (!answer) co_return std::nullopt;
    Log::Info(
        fmt::format("OnOpponentAnswerCou :: Opponent Giving answer. isCorrect = {}", answer->isCorrect));
    answer->isFinal = answer->isCorrect || battle == FeatureSwitches().noTimerMatch;
    co_return answer;
}

}  // namespace torvik
