/*
 * Runs the battle's life in the scene and its phase changes. OnStarted picks the side, wires the
 * events and starts the first puzzle; from then on MoveToPhase is the gate that accepts or refuses
 * a step and starts the work that belongs to it. Asynchronous steps run through Play, so an
 * exception in one of them ends in Halt and a way back to the lobby. The current phase and
 * pendingStep_ are shared with the other groups of operations, so a phase change can also start a
 * request.
 */
#include "match/battle/TorvikMatchManager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/popups/PopupModels.h"
#include "core/results/UnfinishedBattle.h"
#include "core/sound/Sounds.h"
#include "economy/EconomyManager.h"
#include "engine/base/Faults.h"
#include "engine/effects/Animator.h"
#include "match/battle/MatchOverScreen.h"
#include "match/journey/JourneyProgress.h"
#include "match/timers/CountdownTimerManager.h"
#include "match/timers/PuzzleRocketTimer.h"
#include "match/view/BoardView.h"
#include "match/view/PieceDrag.h"
#include "match/widgets/BotCharacterManager.h"
#include "match/widgets/PuzzleHeader.h"
#include "online/battle/PVPGameManager.h"
#include "support/Log.h"

namespace torvik {
namespace {

using enum TorvikMatchPhase;

}  // namespace

TorvikMatchManager::TorvikMatchManager(BattleView view) : view_(std::move(view)) {}

TorvikMatchManager::~TorvikMatchManager() = default;

const OpponentSide::Rival& TorvikMatchManager::Opponent() const {
    return Side();
}

// The side exists only from OnStarted on. Throwing here turns a call that comes too early into a
// clear error instead of a null dereference.
BattleSide& TorvikMatchManager::Side() const {
    if (!side_) throw std::logic_error("The battle has not started");
    return *side_;
}

void TorvikMatchManager::OnCreated() {
    // The manager can be looked up from its creation, before it has a side; Opponent() still
    // throws until OnStarted.
    DI::di().SetTorvikMatchManager(this);
}

void TorvikMatchManager::OnStarted() {
    // Has to come first: the analytics type, the opponent's profile in PlayFor and the clock reset
    // below all ask the side.
    side_ = BattleSide::ForThisBattle(*this, tally_, view_);
    analytics_.SetMatchType(side_->AnalyticsType());
    OndrixUtils::PlaySoundFX("sfxLetBattleBegin");
    FillJourneyNodesForJourneyGames();
    EventsModel::ShowXpProgressEvent.Subscribe(this, MatchOverScreen::ShowXPProgress);
    EventsModel::SCREEN_TRANSITION.Subscribe(this, &TorvikMatchManager::AnimateScreenTransitionOutro);
    EventsModel::PlayerTimeDepletedEvent.Subscribe(this, &TorvikMatchManager::LostQuestionFromTimeDepletion);
    EventsModel::CHEAT_WIN_PUZZLE.Subscribe(this, &TorvikMatchManager::CheatWinPuzzle);
    EventsModel::CHEAT_LOOSE_PUZZLE.Subscribe(this, &TorvikMatchManager::CheatLoosePuzzle);

    view_.drag->PlayFor(*this);
    view_.opponentSide->PlayFor(*this);
    view_.header->InitCoinsCollectModifier();
    ResetCountdownForNewPuzzle();

    Side().Begin();
    // A side that does not run the puzzles itself gets no first step here; BeginPuzzle in
    // BattleFlow is open to it instead.
    if (Side().RunsThePuzzles()) pendingStep_ = Play(InitWithNewQuestion());
}

void TorvikMatchManager::AnimateScreenTransitionOutro() {
    view_.goLoadingScreen->Play(BattleView::kLoadingIntro);
}

void TorvikMatchManager::OnFrame() {
    // Until a game state has arrived neither side is shown as thinking, even though both already
    // count as not done.
    const bool isUnderWay = game_.State().has_value();
    view_.player.thinkingIcon->SetActive(isUnderWay && !boolIsPlayerDoneWithQuestion_);
    view_.opponent.thinkingIcon->SetActive(isUnderWay && !view_.opponentSide->boolIsBotDoneWithQuestion());
}

void TorvikMatchManager::OnFocusChanged(bool hasFocus) {
    OndrixUtils::PauseGame(OndrixUtils::PauseCause::Unfocused, !hasFocus);
}

void TorvikMatchManager::OnDestroyed() {
    EventsModel::SAFETY_STOP_OPP_SIMULATION.Raise();
    // Neither a pause nor a looping sound may outlast the battle.
    OndrixUtils::StopSoundFX("sfxTikTok");
    OndrixUtils::StopSoundFX("sfxWaitingForAnswer");
    OndrixUtils::PauseGame(OndrixUtils::PauseCause::Unfocused, false);
    OndrixUtils::PauseGame(OndrixUtils::PauseCause::CountIn, false);
}

bool TorvikMatchManager::MoveToPhase(TorvikMatchPhase next) {
    Logger::PrintFlowLog(fmt::format("MoveToPhase() :: Entry :: current = {} :: next = {}",
                                     NameOf(phCurrentPhase_), NameOf(next)));
    const PhaseStep step = StepBetween(phCurrentPhase_, next);
    // Both refusals come before anything is assigned. In the second, EndsThePuzzleInstead may
    // already have moved the battle to an ending phase, which is why `next` must not be written
    // over it.
    if (step == PhaseStep::Refused) return false;
    if (next == E1_QuestionInProgressWaitingForPlayerMove && EndsThePuzzleInstead()) return false;
    Log::Info("MoveToPhase :: currMode = " + GetCurrentQuestionMode());

    phCurrentPhase_ = next;
    // Comes after the assignment above, because IsBlackThinking reads the current phase.
    view_.bcmBotCharacter->GetNode().SetActive(IsBlackThinking());
    switch (step) {
        case PhaseStep::RequestGame:
            view_.goGameConnectingUI->SetActive(true);
            // Kept in pendingStep_, as is the reply below, so that the step can be dropped while
            // it is still waiting.
            pendingStep_ = Play(FromServerGetNewGame(GetCurrentQuestionStartFen()));
            break;
        case PhaseStep::ShowBoard: view_.goGameConnectingUI->SetActive(false); break;
        case PhaseStep::RequestReply:
            view_.bcmBotCharacter->SetBotState(BotStates::Thinking);
            pendingStep_ = Play(FromServerGetABotMove());
            break;
        case PhaseStep::PlayReply: view_.bcmBotCharacter->SetBotState(BotStates::Idle); break;
        default: break;
    }
    return true;
}

// A coin board makes no reply and a mate leaves none; in a live battle it would be taken to mean the
// opponent.
bool TorvikMatchManager::IsBlackThinking() const {
    // Without a last move the empty string is checked instead, so a missing move does not throw
    // here.
    return phCurrentPhase_ == E2_QuestionInProgressWaitingForAIMove && Side().ShowsTheBoardThinking() &&
           !IsCoinsCollectMode() && !isCorrectMove(game_.LastPlayerMove().value_or(""));
}

// Asked when the turn is about to come back to the player.
bool TorvikMatchManager::EndsThePuzzleInstead() {
    // A mate with 0 moves left ends with true, meaning that the moves ran out. A coin board passes
    // false however it ends: all coins taken, no legal move, or no moves left.
    const bool isOutOfMoves = GetCurrentPuzzleMovesLeftCount() <= 0;
    const bool isCoinBoardOver =
        IsCoinsCollectMode() && (game_.IsAllCoinsCollected() || !game_.HasLegalMoves());
    if (isOutOfMoves || isCoinBoardOver) ExecutePuzzleComplete(!IsCoinsCollectMode());
    // Reads the phase instead of the two flags, so the answer is yes only if the battle really
    // stands in an ending phase.
    return IsPhaseAtGameOver();
}

Routine TorvikMatchManager::Play(Task<> step) {
    return Run(AbandonOnFailure(std::move(step)));
}

// Takes the task by value, so the step lives in this coroutine's frame for as long as it is
// awaited.
Task<> TorvikMatchManager::AbandonOnFailure(Task<> step) {
    try {
        co_await step;
    } catch (...) {
        // Catches everything, whatever its type, since an exception leaving a step would otherwise
        // strand the player in a half-finished puzzle. The battle is halted before the refund
        // check and the popup, so no clock runs behind the message.
        Faults::Report(std::current_exception());
        Halt();
        // The fee paid for a battle that cannot be played.
        DI::di().economyManager->CheckRefund();
        BattleUnderWay::Forget();
        EventsModel::ShowPopup.Raise(PopupType::MESSAGE_ONE_BUTTON,
                                     PopupModels::MessagePopupOneButtonModel{
                                         "Sorry", "This battle cannot be played. Your progress is safe.",
                                         Action::Unowned(LeaveBattleForLobby), "OK"});
    }
}

void TorvikMatchManager::Halt() {
    // The phase and end state are set before the events below are raised, so a listener that asks
    // finds the battle already suspended.
    phCurrentPhase_ = X_MatchExitDueToIssues;
    torvikMatchEndState_ = TorvikMatchEndState::SuspendedDueToTechnicalIssues;
    isCurrentPuzzleActive_ = false;
    StopRoutines();
    view_.puzzleDelayTimer->StopTimer();
    // Lifts the pause of the count-in. StopRoutines may have ended the step that would have done
    // so.
    OndrixUtils::PauseGame(OndrixUtils::PauseCause::CountIn, false);
    view_.goGameConnectingUI->SetActive(false);
    PlayerCountdown().PauseCountdown();
    OpponentCountdown().PauseCountdown();
    EventsModel::SAFETY_STOP_OPP_SIMULATION.Raise();
    // False: the puzzle ends for the player without counting as solved.
    EventsModel::PUZZLE_ENDED_FOR_PLAYER.Raise(false);
}

// A free function with no tie to the manager, which lets the popup hold it as an unowned action.
// It leaves the online match first, then redirects the journey, and changes the scene last.
void LeaveBattleForLobby() {
    DI::di().pvpGameManager->LeaveMatch();
    DI::di().pvpGameManager->OnGameExit();
    // The battle was not played, so what leaving its node would grant is not due.
    OndrixUtils::Journey().confRealNextNode = OndrixUtils::Journey().lobbyNode;
    OndrixUtils::GoToLobby();
}

CountdownTimerManager& TorvikMatchManager::PlayerCountdown() const {
    return *view_.player.countdown;
}

CountdownTimerManager& TorvikMatchManager::OpponentCountdown() const {
    return *view_.opponent.countdown;
}

BoardView& TorvikMatchManager::Board() const {
    return *view_.board;
}

}  // namespace torvik
