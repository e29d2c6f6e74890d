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
#include "engine/draw/Image.h"
#include "engine/effects/Animator.h"
#include "match/battle/LiveBattle.h"
#include "match/battle/LocalBattle.h"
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

bool TorvikMatchManager::IsLive() const {
    return Mode().IsLive();
}

const OpponentSide::Rival& TorvikMatchManager::Opponent() const {
    return Mode();
}

TorvikMatchManager::BattleMode& TorvikMatchManager::Mode() const {
    if (!mode_) throw std::logic_error("The battle has not started");
    return *mode_;
}

void TorvikMatchManager::OnCreated() {
    DI::di().SetTorvikMatchManager(this);
}

void TorvikMatchManager::OnStarted() {
    if (DI::di().pvpGameManager->isPvP()) {
        mode_ = std::make_unique<LiveBattle>(*this);
    } else {
        mode_ = std::make_unique<LocalBattle>(*this);
    }
    OndrixUtils::PlaySoundFX("sfxLetBattleBegin");
    FillJourneyNodesForJourneyGames();
    EventsModel::ShowXpProgressEvent.Subscribe(this, ShowXPProgress);
    EventsModel::SCREEN_TRANSITION.Subscribe(this, &TorvikMatchManager::AnimateScreenTransitionOutro);
    EventsModel::PlayerTimeDepletedEvent.Subscribe(this, &TorvikMatchManager::LostQuestionFromTimeDepletion);
    EventsModel::CHEAT_WIN_PUZZLE.Subscribe(this, &TorvikMatchManager::CheatWinPuzzle);
    EventsModel::CHEAT_LOOSE_PUZZLE.Subscribe(this, &TorvikMatchManager::CheatLoosePuzzle);

    view_.drag->PlayFor(*this);
    view_.opponentSide->PlayFor(*this);
    view_.header->InitCoinsCollectModifier();
    view_.goGameConnectingUI->SetActive(IsLive());
    view_.oppOnlineStatus->GetNode().SetActive(IsLive());
    ResetCountdownForNewPuzzle();

    Mode().Begin();
}

void TorvikMatchManager::AnimateScreenTransitionOutro() {
    view_.goLoadingScreen->Play(BattleView::kLoadingIntro);
}

void TorvikMatchManager::OnFrame() {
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
    if (step == PhaseStep::Refused) return false;
    if (next == E1_QuestionInProgressWaitingForPlayerMove && EndsThePuzzleInstead()) return false;
    Log::Info("MoveToPhase :: currMode = " + GetCurrentQuestionMode());

    phCurrentPhase_ = next;
    view_.bcmBotCharacter->GetNode().SetActive(IsBlackThinking());
    switch (step) {
        case PhaseStep::RequestGame:
            view_.goGameConnectingUI->SetActive(true);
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
    return phCurrentPhase_ == E2_QuestionInProgressWaitingForAIMove && !IsLive() && !IsCoinsCollectMode() &&
           !isCorrectMove(game_.LastPlayerMove().value_or(""));
}

// Asked when the turn is about to come back to the player.
bool TorvikMatchManager::EndsThePuzzleInstead() {
    const bool isOutOfMoves = GetCurrentPuzzleMovesLeftCount() <= 0;
    const bool isCoinBoardOver =
        IsCoinsCollectMode() && (game_.IsAllCoinsCollected() || !game_.HasLegalMoves());
    if (isOutOfMoves || isCoinBoardOver) ExecutePuzzleComplete(!IsCoinsCollectMode());
    return IsPhaseAtGameOver();
}

Routine TorvikMatchManager::Play(Task<> step) {
    return Run(AbandonOnFailure(std::move(step)));
}

Task<> TorvikMatchManager::AbandonOnFailure(Task<> step) {
    try {
        co_await step;
    } catch (...) {
        Faults::Report(std::current_exception());
        Halt();
        // The fee paid for a battle that cannot be played.
        DI::di().economyManager->CheckRefund();
        BattleUnderWay::Forget();
        EventsModel::ShowPopup.Raise(PopupType::MESSAGE_ONE_BUTTON,
                                     PopupModels::MessagePopupOneButtonModel{
                                         "Sorry", "This battle cannot be played. Your progress is safe.",
                                         Action::Unowned(LeaveForLobby), "OK"});
    }
}

void TorvikMatchManager::Halt() {
    phCurrentPhase_ = X_MatchExitDueToIssues;
    torvikMatchEndState_ = TorvikMatchEndState::SuspendedDueToTechnicalIssues;
    isCurrentPuzzleActive_ = false;
    StopRoutines();
    view_.puzzleDelayTimer->StopTimer();
    OndrixUtils::PauseGame(OndrixUtils::PauseCause::CountIn, false);
    view_.goGameConnectingUI->SetActive(false);
    PlayerCountdown().PauseCountdown();
    OpponentCountdown().PauseCountdown();
    EventsModel::SAFETY_STOP_OPP_SIMULATION.Raise();
    EventsModel::PUZZLE_ENDED_FOR_PLAYER.Raise(false);
}

void TorvikMatchManager::LeaveForLobby() {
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

GridPoint TorvikMatchManager::ConvertChessPositionToChessTile(std::string_view square) const {
    return Board().ConvertChessPositionToChessTile(square);
}

Vec2 TorvikMatchManager::ConvertTileToLocalPositionOnBoard(std::string_view colour, int x, int y) {
    return Board().ConvertTileToLocalPositionOnBoard(colour, {x, y});
}

void TorvikMatchManager::ResetHintColorsOnBoard() {
    Board().ResetHintColorsOnBoard();
}

ChessSquareManager& TorvikMatchManager::FindSquareManagerAtCoordinates(int x, int y) const {
    return Board().FindSquareManagerAtCoordinates({x, y});
}

}  // namespace torvik
