// The start of a puzzle: its banner, the clocks and the count-in.
#include <fmt/format.h>

#include <stdexcept>

#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/config/FeatureSwitchManager.h"
#include "core/sound/Sounds.h"
#include "match/battle/TorvikMatchManager.h"
#include "match/timers/CountdownTimerManager.h"
#include "match/timers/PuzzleRocketTimer.h"
#include "match/view/BoardView.h"
#include "match/widgets/GameOverUIManager.h"
#include "match/widgets/NextPuzzleIndicator.h"
#include "match/widgets/PuzzleHeader.h"
#include "match/widgets/StarOverlayUIManager.h"

namespace torvik {
namespace {

void InsistThatThisExist(const auto& object, std::string_view name) {
    // Throws when a scene reference converts to false. During the first set-up this runs inside
    // Play, so AbandonOnFailure catches the error, halts the battle and leads the player to the
    // lobby.
    if (!object) throw std::logic_error(fmt::format("ERROR: Couldn't find {}", name));
}

}  // namespace

Task<> TorvikMatchManager::InitWithNewQuestion() {
    // The check asks for an index above 0 as well as index == count. Before the first puzzle is
    // read both are 0, and without the first test 0 == 0 would end the battle at once. With 5
    // puzzles the battle ends when the index reaches 5.
    if (haveWePlayedAllQuestions()) {
        Logger::PrintInfoLog("InitWithNewQuestion :: Have played all puzzles");
        co_return TorvikMatchOver();
    }
    // Must be taken before ReadCurrentPuzzle, because the count is 0 only until the first puzzle
    // has been set up. StartBattle then has to wait until after the read, since it passes the real
    // count on to the statistics.
    const bool isFirst = totalPuzzlesCount() == 0;
    ReadCurrentPuzzle();
    if (isFirst) StartBattle();

    phCurrentPhase_ = TorvikMatchPhase::A_PreMatchAnimations;
    isCurrentPuzzleActive_ = true;
    boolIsPlayerDoneWithQuestion_ = false;
    OndrixUtils::Match().isRetryPuzzle = false;
    analytics_.OnPuzzleSetUp();
    SetupUIItems();
    co_await MoveToNextQuestionWithDelays();
}

void TorvikMatchManager::StartBattle() {
    MatchAnalytics::initialiseAnalyticsProgressSaver(intTotalQuestionsPlayed_);
    analytics_.SendMatchStartEvent(intTotalQuestionsPlayed_, Side().RefereesMatchId());
    tally_.Stats().ResetOnNewBattle(totalPuzzlesCount());
    tally_.Publish(Opponent().Who());
}

void TorvikMatchManager::SetupUIItems() {
    InsistThatThisExist(view_.goPuzzleOverUI, "goPuzzleOverUI");
    InsistThatThisExist(view_.goStarOverlay, "goStarOverlay");
    InsistThatThisExist(view_.header->goPlayerTurnIndicator(), "goPlayerTurnIndicator");
    InsistThatThisExist(view_.bcmBotCharacter, "bot character on stage");

    // Stops an answer still being weighed for the last puzzle and marks the opponent as not done,
    // but keeps whether its last answer was right.
    view_.opponentSide->StartNewPuzzle();
    view_.header->Hide();
    view_.goPuzzleOverUI->Hide();
    view_.goStarOverlay->ShowPuzzle(intTotalQuestionsPlayed_, totalPuzzlesCount());
    // The bars fill behind the banner.
    StartCountdownTimers();
}

// From a puzzle's set-up to the request for its game: the banner, in the side's own time.
Task<> TorvikMatchManager::MoveToNextQuestionWithDelays() {
    // With a delay of 0 or less the banner shows at once, without suspending here.
    if (const float delay = Side().BannerTimes().delay; delay > 0) co_await Seconds(delay);
    ShowAnimation_NextQuestion();
    co_await Seconds(Side().BannerTimes().seconds);
    RequestFirstGame();
}

void TorvikMatchManager::ShowAnimation_NextQuestion() {
    view_.goGameConnectingUI->SetActive(false);
    // The index counts from 0 and the banner from 1, so index 2 of 5 puzzles is announced as
    // number 3.
    view_.nextPuzzleIndicator->IndicatePuzzleNumber(intTotalQuestionsPlayed_ + 1, totalPuzzlesCount(),
                                                    terms_.multiplierText);
}

void TorvikMatchManager::RequestFirstGame() {
    analytics_.LogPuzzleStartEvent(intTotalQuestionsPlayed_, game_);
    view_.header->ModifyCoinsCollectOnNewPuzzle(game_);
    // The request itself is made by MoveToPhase, which returns false and changes nothing if the
    // current phase does not allow the step.
    MoveToPhase(TorvikMatchPhase::B_PreMatchConnectingToBot);
}

void TorvikMatchManager::StartFirstGame() {
    OndrixUtils::PlaySoundFX("zd_Meter_Start");
    Board().AnimateBlackKingPiece();
    Side().StartClocks();
}

// They run from the event that starts the puzzle.
void TorvikMatchManager::StartCountdownTimers() {
    // Both sides get the same limit, and it is set before the refill below.
    PlayerCountdown().SetTotalTime(GetCurrentQuestionTimeLimit());
    OpponentCountdown().SetTotalTime(GetCurrentQuestionTimeLimit());
    ResetCountdownForNewPuzzle();
}

// Also called from OnStarted, before any puzzle has been read. It needs the side to be chosen by
// then, since Side() throws without one.
void TorvikMatchManager::ResetCountdownForNewPuzzle() {
    const bool hasNoTimer = Side().HasNoTimer();
    for (const auto& countdown : {view_.player.countdown, view_.opponent.countdown}) {
        countdown->RefillCountdownForNewPuzzle();
        // Applied after the refill and again for each puzzle, as the refill runs on both clocks
        // whether or not the battle has a timer.
        if (hasNoTimer) countdown->SetForNoTimerMatch();
    }
}

}  // namespace torvik
