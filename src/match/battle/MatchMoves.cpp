// The game on the board: its start, the player's moves, the board's replies and the retry.
#include <stdexcept>

#include "companions/results/GameOverUIManager.h"
#include "core/EventsModel.h"
#include "match/battle/ReplySource.h"
#include "match/battle/TorvikMatchManager.h"
#include "match/timers/CountdownTimerManager.h"
#include "match/view/BoardView.h"
#include "match/view/PieceDrag.h"
#include "match/widgets/PuzzleHeader.h"
#include "match/widgets/StarOverlayUIManager.h"
#include "support/Log.h"
#include "support/notation/ChessUtils.h"
#include "ui/sound/Sounds.h"

namespace torvik {
namespace {

using enum TorvikMatchPhase;

constexpr float kRetryWave = 0.2F;

// Absent for a pass, and for a text that means no move.
std::optional<ChessMove> ReadMove(const std::string& text, const MatchState& state) {
    if (ChessUtils::MeansNoMove(text)) return std::nullopt;
    ChessMove move;
    move.InitialiseFromLAN(text, state.intBoardWidth, state.intBoardHeight);
    if (move.v2FromSquareInFormalCoordinates == move.v2ToSquareInFormalCoordinates) return std::nullopt;
    return move;
}

TorvikMatchPhase EndingOf(const std::string& result) {
    struct Ending {
        std::string_view result;
        TorvikMatchPhase phase;
        std::string_view logLine;
    };
    constexpr Ending kEndings[] = {{"1-0", F_QuestionOverWon, "GAMEOVER: White won >>"},
                                   {"0-1", F_QuestionOverLost, "GAMEOVER: Black won >>"},
                                   {"1/2-1/2", F_QuestionOverDraw, "GAMEOVER: Game draw >>"}};
    for (const Ending& ending : kEndings) {
        if (ending.result != result) continue;
        Log::Info(ending.logLine);
        return ending.phase;
    }
    if (result == "*") {
        throw std::runtime_error(
            "ERROR: We're in ExecuteQuestionComplete() but the mcCurrentMatchState.strGameResultWhite "
            "insists "
            "the game isn't yet over");
    }
    throw std::runtime_error("ERROR: An unrecognised game outcome value has been reported: " + result);
}

}  // namespace

bool TorvikMatchManager::CanPlayerMove() const {
    return isCurrentPuzzleActive_ && IsPlayersTurn(phCurrentPhase_) && Board().IsBuilt() &&
           !OndrixUtils::isGamePaused();
}

Task<> TorvikMatchManager::StartGame(std::string fen, bool isRetry) {
    std::optional<MatchState> state = co_await ReplySource::FromServerGetNewGame(game_.GetPuzzle(), fen);
    if (!state) co_return Halt();
    MoveToPhase(C_PreMatchBotConnectedMatchStarting);
    const std::string lastMove = game_.LastPlayerMove().value_or("");
    game_.Start(std::move(*state));

    if (isRetry && Board().IsBuilt()) {
        Board().ResetPieces(*game_.State());
        if (const std::optional<ChessMove> takenBack = ReadMove(lastMove, *game_.State()))
            Board().AnimateChessSquareWaveOut(takenBack->v2FromSquareInFormalCoordinates, kRetryWave);
    } else {
        Board().Build(*game_.State());
    }
    MoveToPhase(D_QuestionReadyWaitingForFirstMove);
    view_.header->ShowPuzzle(game_);

    if (!isRetry) co_return StartCountdownTimers();
    EventsModel::PUZZLE_STARTED_AFTER_ROCKET_TIMER.Raise(intTotalQuestionsPlayed_, game_.PlayerMoves(), true);
    PlayerCountdown().ResumeCountdown();
}

void TorvikMatchManager::ExecuteMove(const ChessMove& move) {
    const bool isCorrectMove = game_.GetPuzzle().IsWinningMove(move.strMove());
    game_.RecordPlayerMove(move.strMove());
    player_.isDone = !IsCoinsCollectMode() || game_.MovesLeft() <= 0;
    if (isCorrectMove && !IsCoinsCollectMode()) PlayerCountdown().PauseCountdown();

    view_.header->UpdateMovesLeftReadout(game_);
    Board().ShowPlayerMove(move);
    MoveToPhase(E2_QuestionInProgressWaitingForAIMove);
    if (IsLive()) PVPOnSelfMadeMove(move.strMove(), isCorrectMove);
}

Task<> TorvikMatchManager::GetBoardReply() {
    std::optional<MatchState> state = co_await ReplySource::FromServerGetABotMove(game_);
    if (!state) co_return Halt();
    game_.TakeReply(std::move(*state));
    EventsModel::PLAYER_MOVE_REGISTERED.Raise(game_.PlayerMoves());
    MoveToPhase(E3_QuestionInProgressExecutingAIMove);
    if (!IsCoinsCollectMode()) co_await PlayBoardReply();
    MoveToPhase(E1_QuestionInProgressWaitingForPlayerMove);
}

Task<> TorvikMatchManager::PlayBoardReply() {
    const MatchState state = game_.State().value();
    // The chess-move server may not agree with the list that the move won; the clock then goes on.
    if (game_.GetPuzzle().IsWinningMove(game_.LastPlayerMove().value()) &&
        state.strGameResultWhite != "1-0") {
        PlayerCountdown().ResumeCountdown();
    }
    const std::optional<ChessMove> reply = ReadMove(state.strAIMoveMade, state);
    if (reply) {
        game_.RecordReply(reply->strMove());
        Board().ShowReply(*reply);
        MoveToPhase(X_MatchPausedForAnimationToPlayOut);
    }
    if (state.boolIsGameOver) ExecutePuzzleComplete(EndingOf(state.strGameResultWhite), "default");
    if (reply) co_await Seconds(OndrixUtils::floatPieceMoveAnimationDelay);
    Board().CatchUpWith(state);
}

void TorvikMatchManager::RetryPuzzle() {
    if (!isCurrentPuzzleActive_ || !game_.State()) return;
    Log::Info("RetryPuzzle :: pause timer :: RETRY");
    RestartGame();
}

void TorvikMatchManager::RestartGame() {
    StopRoutines();
    PlayerCountdown().PauseCountdown();
    view_.goStarOverlay->RevertLastFeedback(intTotalQuestionsPlayed_);
    view_.goPuzzleOverUI->Hide();
    view_.drag->CancelPieceDrag();
    Board().CancelReply();

    OndrixUtils::Match().isRetryPuzzle = true;
    phCurrentPhase_ = B_PreMatchConnectingToBot;
    isCurrentPuzzleActive_ = true;
    player_.isDone = false;
    pendingStep_ = Play(StartGame(game_.TakeBack(), true));
}

}  // namespace torvik
