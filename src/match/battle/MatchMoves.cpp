// The game on the board: its start, the player's moves, the board's replies and the retry.
#include <fmt/format.h>

#include <stdexcept>

#include "core/EventsModel.h"
#include "core/Logger.h"
#include "core/sound/Sounds.h"
#include "match/battle/ReplySource.h"
#include "match/battle/TorvikMatchManager.h"
#include "match/timers/CountdownTimerManager.h"
#include "match/view/BoardView.h"
#include "match/view/PieceDrag.h"
#include "match/widgets/GameOverUIManager.h"
#include "match/widgets/PuzzleHeader.h"
#include "match/widgets/StarOverlayUIManager.h"
#include "support/Json.h"
#include "support/Log.h"

namespace torvik {
namespace {

using enum TorvikMatchPhase;

constexpr float kRetryWave = 0.2F;

}  // namespace

// Four conditions must hold together. The phase alone does not settle it: when the clock runs out,
// the active flag drops at once, while the phase may still name the player's turn until the
// time-out routine ends the puzzle.
bool TorvikMatchManager::CanPlayerMove() const {
    return isCurrentPuzzleActive_ && IsPlayersTurn(phCurrentPhase_) && Board().IsBuilt() &&
           !OndrixUtils::isGamePaused();
}

void TorvikMatchManager::PrintState() const {
    if (game_.State()) Log::Info(DumpJson(Json(*game_.State())));
}

// Serves the first start and the retry alike; a retry passes in the position that TakeBack
// returned. The state has to be in game_ before the board is drawn, because drawing dereferences
// game_.State().
Task<> TorvikMatchManager::FromServerGetNewGame(std::string fen) {
    std::optional<MatchState> state = co_await ReplySource::NewGame(game_.GetPuzzle(), fen);
    // Without a state the routine leaves here, before the phase, the game or the board has been
    // touched.
    if (!state) co_return Halt();
    // The phase is tested after the wait, since the puzzle can end while the request is still out.
    if (IsPhaseAtGameOver()) ReplySource::RefuseLateAnswer();
    MoveToPhase(C_PreMatchBotConnectedMatchStarting);
    game_.Start(std::move(*state));
    ApplyModelToViewAndInitChessGridCanvas();
    view_.header->UpdateTurnIndicator(game_);

    // What follows this line is for a retry: the event carries the moves already made, the wave
    // starts at the square the last move left, and the clock that RestartGame paused runs again.
    if (!OndrixUtils::Match().isRetryPuzzle) co_return StartFirstGame();
    EventsModel::PUZZLE_STARTED_AFTER_ROCKET_TIMER.Raise(intTotalQuestionsPlayed_, game_.PlayerMoves(), true);
    Board().AnimateChessSquareWaveOut(revertCoordinates_, kRetryWave);
    PlayerCountdown().ResumeCountdown();
}

// A retry keeps the board that is built and puts its pieces back; a new puzzle, or a retry without
// a built board, gets a fresh one. The phase that waits for the first move comes last, when there
// is a board to move on.
void TorvikMatchManager::ApplyModelToViewAndInitChessGridCanvas() {
    if (OndrixUtils::Match().isRetryPuzzle && Board().IsBuilt()) {
        Board().ResetPieces(*game_.State());
    } else {
        Board().Build(*game_.State());
    }
    MoveToPhase(D_QuestionReadyWaitingForFirstMove);
}

void TorvikMatchManager::ExecuteMove(const ChessMove& move, bool isBotMove) {
    // The pass is tested first, for both sides, so that it is never recorded or animated as a
    // move.
    if (IsThisMoveAPassMove(move)) {
        Log::Info("<color=yellow>AI wants to pass </color>");
        PassTurn(isBotMove);
    } else if (isBotMove) {
        ExecuteReply(move);
    } else {
        ExecutePlayerMove(move);
    }
}

void TorvikMatchManager::ExecutePlayerMove(const ChessMove& move) {
    const bool isCorrect = isCorrectMove(move.strMove());
    game_.RecordPlayerMove(move.strMove());
    // Outside coins mode a single move finishes the player's part. In coins mode the count is read
    // after the move is recorded: 1 left keeps the player in the puzzle, 0 finishes it.
    boolIsPlayerDoneWithQuestion_ = !IsCoinsCollectMode() || GetCurrentPuzzleMovesLeftCount() <= 0;
    // The pause is provisional: PlayBoardReply lets the clock run again if the returned state does
    // not say "1-0". In coins mode the clock is not stopped for a move.
    if (isCorrect && !IsCoinsCollectMode()) PlayerCountdown().PauseCountdown();
    // Kept for a later retry, whose wave over the squares starts from here.
    revertCoordinates_ = move.v2FromSquareInFormalCoordinates;
    Logger::PrintFlowLog(
        fmt::format("Revert Coordinates :: ({}, {})", revertCoordinates_.x, revertCoordinates_.y));

    view_.header->UpdateMovesLeftReadout(game_);
    Board().ShowPlayerMove(move);
    MoveToPhase(X_MatchPausedForAnimationToPlayOut);
    // The time-out routine watches for this phase, so a move made just before the clock ends still
    // gets up to 2 seconds for its reply.
    MoveToPhase(E2_QuestionInProgressWaitingForAIMove);
    Side().PVPOnSelfMadeMove(move.strMove(), isCorrect);
}

void TorvikMatchManager::ExecuteReply(const ChessMove& move) {
    game_.RecordReply(move.strMove());
    Board().ShowReply(move, *game_.State());
    MoveToPhase(X_MatchPausedForAnimationToPlayOut);
    // A finished game stays in the paused phase until PlayBoardReply ends the puzzle. Going on
    // would start a delayed step that hands the turn back to the player after the ending.
    if (game_.State()->boolIsGameOver) return;
    // The step is held in pendingStep_ so that a time-out can stop it before it changes the phase.
    pendingStep_ =
        Play(WaitForMoveAnimationCompletionAndMoveToPhase(E1_QuestionInProgressWaitingForPlayerMove));
}

Task<> TorvikMatchManager::WaitForMoveAnimationCompletionAndMoveToPhase(TorvikMatchPhase next) {
    co_await Seconds(OndrixUtils::floatPieceMoveAnimationDelay);
    MoveToPhase(next);
}

// The player's pass is recorded with the game and shown in the readout, the board's is not. Either
// way the turn ends up with the player.
void TorvikMatchManager::PassTurn(bool isBotMove) {
    if (!isBotMove) {
        game_.RecordPlayerPass();
        view_.header->UpdateMovesLeftReadout(game_);
    }
    MoveToPhase(X_MatchPausedForAnimationToPlayOut);
    MoveToPhase(E1_QuestionInProgressWaitingForPlayerMove);
}

Task<> TorvikMatchManager::FromServerGetABotMove() {
    if (IsPhaseAtGameOver()) {
        throw std::runtime_error(
            "ERROR: Shouldn't be getting new bot responses when the match is marked as over");
    }
    std::optional<MatchState> state = co_await ReplySource::Reply(game_);
    if (!state) co_return Halt();
    if (IsPhaseAtGameOver()) ReplySource::RefuseLateAnswer();
    // The reply must be stored first, because PlayBoardReply reads it back from game_ and would
    // throw on an empty state.
    game_.TakeReply(std::move(*state));
    EventsModel::PLAYER_MOVE_REGISTERED.Raise(game_.PlayerMoves());
    // In coins mode no reply is played on the board; the turn goes straight back to the player.
    IsCoinsCollectMode() ? PassTurn(true) : PlayBoardReply();
}

void TorvikMatchManager::PlayBoardReply() {
    const MatchState& state = game_.State().value();
    // The chess-move server may not agree with the list that the move won; the clock then goes on.
    if (isCorrectMove(game_.LastPlayerMove().value()) && state.strGameResultWhite != "1-0") {
        PlayerCountdown().ResumeCountdown();
    }
    MoveToPhase(E3_QuestionInProgressExecutingAIMove);
    const std::optional<ChessMove> reply = PlayableReply(state);
    // Without a playable reply the board is set to the new state instead, and the turn is passed
    // below unless the game is over.
    reply ? ExecuteMove(*reply, true) : Board().CatchUpWith(state);
    if (state.boolIsGameOver) {
        ExecutePuzzleComplete(false);
    } else if (!reply) {
        PassTurn(true);
    }
}

void TorvikMatchManager::RetryPuzzle() {
    // After a wrong answer the active flag stays up while the answer lingers, which is what lets a
    // retry through although the phase already says the puzzle is lost.
    if (!isCurrentPuzzleActive_ || !game_.State()) return;
    Log::Info("RetryPuzzle :: pause timer :: RETRY");
    RestartGame();
    Log::Info(
        fmt::format("RETRY :: Revert Coordinates :: ({}, {})", revertCoordinates_.x, revertCoordinates_.y));
}

void TorvikMatchManager::RestartGame() {
    StopRoutines();
    PlayerCountdown().PauseCountdown();
    view_.goStarOverlay->RevertLastFeedback(intTotalQuestionsPlayed_);
    view_.goPuzzleOverUI->Hide();
    view_.drag->CancelPieceDrag();
    Board().CancelReply();

    // Must be set before the request starts: the flag selects the reset of the pieces over a new
    // board and skips StartFirstGame. Setting up the next puzzle clears it.
    OndrixUtils::Match().isRetryPuzzle = true;
    // Written directly, without MoveToPhase, as the request is started by hand below with the
    // taken-back position. It also lifts the phase out of game over, which FromServerGetNewGame
    // tests for.
    phCurrentPhase_ = B_PreMatchConnectingToBot;
    isCurrentPuzzleActive_ = true;
    boolIsPlayerDoneWithQuestion_ = false;
    pendingStep_ = Play(FromServerGetNewGame(game_.TakeBack()));
}

}  // namespace torvik
