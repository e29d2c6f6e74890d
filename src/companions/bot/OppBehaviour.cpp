/*
 * Plays the simulated opponent through a puzzle and raises its hints, retries and answers as
 * events. OnPuzzleStarted sets the time limit and, outside PvB, loads the script;
 * SimulateOppAnswering then starts either Play, which draws its course from odds, or PlayScript,
 * which follows the script pair by pair. A win by the player can replace that course with a quick
 * answer. Everything the bot does goes out through Act, which refuses once isPuzzleOngoing_ is
 * false. In PvP the puzzle handlers return at once.
 */
#include "companions/bot/OppBehaviour.h"

#include <fmt/format.h>

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/config/FeatureSwitchManager.h"
#include "engine/base/Random.h"
#include "match/journey/JourneyProgress.h"
#include "match/journey/script/JourneyKeys.h"
#include "online/battle/PVPGameManager.h"

namespace torvik::AI {
namespace {

constexpr float kDefaultTimeLimit = 14;
// In the first battles a bot that is still thinking answers a second after the player, and mostly wrongly.
constexpr int kLastBeginnersBattle = 2;
constexpr float kBeginnersOdds = 0.3F;
// Later it catches up with a player who leaves it at least this share of its time.
constexpr float kCatchUpShare = 0.6F;

float Draw() {
    return Random::Range(0, 1);
}

const PVPGameManager& Online() {
    return *DI::di().pvpGameManager;
}

bool IsNoTimerMatch() {
    return CurrentBattleNumber() == FeatureSwitches().noTimerMatch;
}

bool PlayerLeads() {
    return OndrixUtils::Match().playerCorrectCount > OndrixUtils::Match().opponentCorrectCount;
}

BotAction Answer(bool isCorrect) {
    return isCorrect ? BotAction::RightAnswer : BotAction::WrongAnswer;
}

// A puzzle beyond the end of the list gets the fallback here, whereas NodeValue gives it the first
// item of its list.
float ServerValue(const std::vector<float>& list, int puzzleNumber, float fallback) {
    const auto index = static_cast<std::size_t>(puzzleNumber);
    return index < list.size() ? list[index] : fallback;
}

float NodeValue(std::string_view key, int puzzleNumber, float fallback) {
    return ValueForPuzzle(OndrixUtils::confActCurrentActivity().Text(key), puzzleNumber, fallback);
}

BotOdds ServerOdds(int puzzleNumber) {
    const BattleConfig& config = Online().battleConfig;
    return {ServerValue(config.botCorrectAnsProb, puzzleNumber, BotOdds::kEven),
            ServerValue(config.botUsingHintProb, puzzleNumber, BotOdds::kEven),
            ServerValue(config.botUsingRetryProb, puzzleNumber, BotOdds::kEven)};
}

BotOdds NodeOdds(int puzzleNumber) {
    return {NodeValue(JourneyKeys::botCorrectAnsProb, puzzleNumber, BotOdds::kEven),
            NodeValue(JourneyKeys::botUsingHintProb, puzzleNumber, BotOdds::kEven),
            NodeValue(JourneyKeys::botUsingRetryProb, puzzleNumber, BotOdds::kEven)};
}

}  // namespace

void OppBehaviour::OnCreated() {
    DI::di().SetOppBehaviour(this);
    EventsModel::ALL_PREREQUISITES_READY.Resubscribe(this, &OppBehaviour::MakeReady);
}

void OppBehaviour::MakeReady() {
    // Dropped first, so that a second signal cannot subscribe the handlers below twice.
    EventsModel::ALL_PREREQUISITES_READY.Unsubscribe(this, &OppBehaviour::MakeReady);
    EventsModel::PUZZLE_STARTED_AFTER_ROCKET_TIMER.Subscribe(this, &OppBehaviour::OnPuzzleStarted);
    EventsModel::GAME_END_BEGIN_ON_PLAYER_WIN.Subscribe(this, &OppBehaviour::OnGameEndBeginOnPlayerWin);
    EventsModel::PUZZLE_ENDED.Subscribe(this, &OppBehaviour::OnPuzzleEnded);
    EventsModel::BEGIN_OPP_SIMULATION.Subscribe(this, &OppBehaviour::SimulateOppAnswering);
    EventsModel::SAFETY_STOP_OPP_SIMULATION.Subscribe(this, &OppBehaviour::StopRoutines);
    Logger::PrintFlowLog("OppBehaviour :: MakeReady");
}

void OppBehaviour::OnPuzzleStarted(int puzzleNumber, int /*moveCounter*/, bool isRetry) {
    if (Online().isPvP()) return;
    // When the player retries, the bot's answer to this puzzle still stands, and
    // OnGameEndBeginOnPlayerWin must go on seeing it.
    if (!isRetry) hasAnswered_ = hasAnsweredCorrect_ = false;
    puzzleNumber_ = puzzleNumber;

    if (Online().isPvB()) {
        totalTime_ = ServerValue(Online().battleConfig.timeLimits, puzzleNumber, kDefaultTimeLimit);
        Logger::PrintFlowLog(
            fmt::format("OppBehaviour :: OnPuzzleStarted ::  PVB :: totalTime = {}", totalTime_));
    } else {
        const PropertyCollection& node =
            OndrixUtils::confPuzzles().at(static_cast<std::size_t>(puzzleNumber));
        // PlayScript uses this string up, so it is filled again at every start, a retry included.
        oppSeq_ = node.Text(JourneyKeys::oppResponseSeq);
        totalTime_ = NodeValue(JourneyKeys::arrTimeLimits, puzzleNumber, kDefaultTimeLimit);
        Logger::PrintFlowLog(
            fmt::format("OppBehaviour :: OnPuzzleStarted :: node = {} :: totalTime = {} :: oppSeq = {}",
                        node.NodeName(), totalTime_, oppSeq_));
    }
    isPuzzleOngoing_ = true;
}

void OppBehaviour::SimulateOppAnswering() {
    if (Online().isPvP()) return;
    // An earlier course has to stop before a new one begins, or both would act on the same puzzle.
    StopRoutines();
    if (!isPuzzleOngoing_) return;

    if (Online().isPvB()) {
        Run(Play(ServerOdds(puzzleNumber_), Temper::ByTheOdds));
    } else if (FeatureSwitches().enableNewOppBehaviour) {
        PlayScript();
    } else {
        // An early match takes right or wrong from the score instead of the odds; the odds still
        // decide on hints and retries.
        const bool isEarly = FeatureSwitches().IsEarlyMatch(CurrentBattleNumber());
        Run(Play(NodeOdds(puzzleNumber_), isEarly ? Temper::Gentle : Temper::ByTheOdds));
    }
}

// Spares a quick player a long wait for the bot.
void OppBehaviour::OnGameEndBeginOnPlayerWin(float /*selfTimeRemain*/, float oppTimeRemain) {
    if (Online().isPvP()) return;
    const int battle = CurrentBattleNumber();
    if (battle <= kLastBeginnersBattle) {
        if (!hasAnswered_) Run(WaitAndRespond(1, Draw() <= kBeginnersOdds, false));
        return;
    }
    if (!isPuzzleOngoing_ || hasAnsweredCorrect_ || FeatureSwitches().IsEarlyMatch(battle)) return;
    // With a limit of 14 seconds the bot must have at least 8.4 left. The floor of one second
    // matters only for limits below about 1.7.
    if (oppTimeRemain < 1 || oppTimeRemain < kCatchUpShare * totalTime_) return;

    StopRoutines();
    // A bot that has answered can only have been wrong here, since a right answer returned above.
    // It retries after 1 second and answers after 1.1 to 3, so that the answer follows the retry.
    // One that has not answered yet takes 1 to 3 seconds. The answer is right except in the match
    // without a timer.
    if (hasAnswered_) Run(WaitAndRetry(1, false));
    Run(WaitAndRespond(Between(hasAnswered_ ? 1.1F : 1, 3, Draw), !IsNoTimerMatch(), false));
}

void OppBehaviour::OnPuzzleEnded() {
    if (Online().isPvP()) return;
    StopRoutines();
    isPuzzleOngoing_ = false;
}

// Each turn of the loop is one attempt: a plan, perhaps a hint, an answer and, after a wrong one,
// perhaps a retry. The next attempt is planned in the time that remains: from 14 seconds, a wrong
// answer at 5 and a retry 2 seconds later leave 7.
Task<> OppBehaviour::Play(BotOdds odds, Temper temper) {
    // With no clock running, the player would wait for a bot that thinks.
    const bool isHasty = temper == Temper::Gentle && IsNoTimerMatch();
    float timeRemain = totalTime_;
    for (bool oppUsedRetry = false;; oppUsedRetry = true) {
        // A gentle bot is right only on its first attempt and only while the player leads, so a
        // bot that is level or ahead misses. The score is read when the attempt is planned, not
        // when the answer falls due.
        const auto verdict =
            temper == Temper::Gentle ? std::optional(PlayerLeads() && !oppUsedRetry) : std::nullopt;
        const auto attempt = PlanAttempt(timeRemain, odds, verdict, Draw);
        if (!attempt) co_return;

        if (attempt->hintAt) co_await WaitAndHint(*attempt->hintAt, false);
        // The answer's time counts from the start of the attempt, so the wait for the hint is
        // taken off: a hint at 2 and an answer at 5 leave 3 seconds.
        if (!isHasty) co_await Seconds(attempt->answerAt - attempt->hintAt.value_or(0));
        // Both flags are set before Act raises the answer, so that a handler run by that event
        // already finds them up to date.
        hasAnswered_ = true;
        hasAnsweredCorrect_ = attempt->isCorrect;
        // A hasty bot stops after one answer, right or wrong, and never retries.
        if (!Act(Answer(attempt->isCorrect)) || attempt->isCorrect || isHasty) co_return;

        timeRemain -= attempt->answerAt;
        const auto retryAfter = PlanRetry(timeRemain, odds, Draw);
        if (!retryAfter) co_return;
        co_await WaitAndRetry(*retryAfter, false);
        timeRemain -= *retryAfter;
    }
}

// Starts one step and passes true for doNext, so that WaitAndAct comes back here after an answer.
// Each delay thus counts from the step before: with a limit of 10, "0.2,l,0.3,w" answers wrongly
// at 2 seconds and rightly at 5. Nothing more happens when the script has run out.
void OppBehaviour::PlayScript() {
    const auto step = TakeScriptedStep(oppSeq_, totalTime_);
    if (!step) return;
    switch (step->action) {
        case BotAction::Hint: Run(WaitAndHint(step->delay, true)); break;
        case BotAction::Retry: Run(WaitAndRetry(step->delay, true)); break;
        case BotAction::RightAnswer: Run(WaitAndRespond(step->delay, true, true)); break;
        case BotAction::WrongAnswer: Run(WaitAndRespond(step->delay, false, true)); break;
    }
}

Task<> OppBehaviour::WaitAndRespond(float delay, bool shouldGiveCorrect, bool doNext) {
    if (delay <= 0)
        Logger::PrintFlowLog(fmt::format("OppBehaviour :: Opp will NOT answer. delay = {}", delay));
    return WaitAndAct(delay, Answer(shouldGiveCorrect), doNext);
}

Task<> OppBehaviour::WaitAndAct(float delay, BotAction action, bool doNext) {
    // A delay of zero or less drops this step and, in a script, all that follow it.
    if (delay <= 0) co_return;
    co_await Seconds(delay);
    // If the puzzle ended during the wait, Act returns false and the script goes no further.
    if (Act(action) && doNext) PlayScript();
}

// The check is made at the moment of acting, because the puzzle can end while a step is waiting.
// The result tells the caller whether to carry on.
bool OppBehaviour::Act(BotAction action) {
    if (!isPuzzleOngoing_) return false;
    switch (action) {
        case BotAction::Hint: EventsModel::ON_OPP_USED_HINT.Raise(); break;
        case BotAction::Retry: EventsModel::ON_OPP_USED_RETRY.Raise(); break;
        case BotAction::RightAnswer: EventsModel::OPPONENT_ANSWER.Raise(true); break;
        case BotAction::WrongAnswer: EventsModel::OPPONENT_ANSWER.Raise(false); break;
    }
    return true;
}

}  // namespace torvik::AI
