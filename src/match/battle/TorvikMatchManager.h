// Plays one battle: a series of puzzles that the player solves on the board while the opponent answers from
// afar. The rules are in match/rules, the board in match/view and the widgets in match/widgets; this class
// puts them in order and in time. What a battle against the bot and a live one do differently is the side's
// that it picks as the battle starts (BattleSide.h), to which it offers `BattleFlow` and nothing else of its
// own. Each group of its private operations has a source file of its own.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "match/battle/BattleFlow.h"
#include "match/battle/BattleSide.h"
#include "match/battle/BattleTally.h"
#include "match/battle/BattleView.h"
#include "match/battle/MatchAnalytics.h"
#include "match/rules/BattleLists.h"
#include "match/rules/PuzzleEnding.h"
#include "match/rules/PuzzleGame.h"
#include "match/rules/TorvikMatchPhase.h"

namespace torvik {

class TorvikMatchManager final : public Component, private BattleFlow {
public:
    explicit TorvikMatchManager(BattleView view);
    ~TorvikMatchManager() override;

    // The bot or the live player. Known from the start of the battle on.
    const OpponentSide::Rival& Opponent() const;
    TorvikMatchEndState torvikMatchEndState() const override { return torvikMatchEndState_; }

    // The current puzzle's index, from 0.
    int intTotalQuestionsPlayed() const override { return intTotalQuestionsPlayed_; }
    // 0 until the first puzzle has been set up.
    int totalPuzzlesCount() const override {
        return static_cast<int>(pbmMatchModel_.arrQuestionSymLinks.size());
    }
    bool haveWePlayedAllQuestions() const {
        return intTotalQuestionsPlayed_ > 0 && intTotalQuestionsPlayed_ == totalPuzzlesCount();
    }
    bool isCurrentPuzzleActive() const { return isCurrentPuzzleActive_; }
    // In a mate the player counts as done from the first move on; the phase says when the puzzle is over.
    bool boolIsPlayerDoneWithQuestion() const override { return boolIsPlayerDoneWithQuestion_; }
    // Of the last puzzle that ended, until this one has.
    bool boolIsPlayerLastAnswerCorrect() const override { return boolIsPlayerLastAnswerCorrect_; }
    CountdownTimerManager& PlayerCountdown() const override;
    CountdownTimerManager& OpponentCountdown() const override;

    TorvikMatchPhase phCurrentPhase() const { return phCurrentPhase_; }
    // False, with nothing changed, when `next` cannot follow, or when the puzzle ends instead.
    bool MoveToPhase(TorvikMatchPhase next);
    bool IsPhaseAtGameOver() const { return IsGameOver(phCurrentPhase_); }
    bool IsDraggingAllowedInCurrentPhase() const { return IsDraggingAllowedIn(phCurrentPhase_); }

    // The current puzzle, for as long as there is one.
    const PuzzleGame& Game() const override { return game_; }
    PropertyCollection GetCurrentPuzzleIni() const;
    const std::string& GetCurrPuzzleNodeName() const override { return game_.GetPuzzle().name; }
    std::string GetCurrentQuestionStartFen() const;
    std::string GetCurrentQuestionMode() const;
    std::string GetCurrentPuzzleObjTex() const;
    int GetCurrentQuestionMoves() const { return game_.GetPuzzle().moves; }
    const std::string& GetCurrentQuestionBot() const { return game_.GetPuzzle().bot; }
    const std::vector<std::string>& GetLegalMoves() const { return game_.GetPuzzle().legalMoves; }
    const std::vector<std::string>& GetAIMoves() const { return game_.GetPuzzle().replies; }
    const std::vector<std::string>& GetWinMoves() const { return game_.GetPuzzle().winningMoves; }
    int GetCurrentPuzzleMovesLeftCount() const { return game_.MovesLeft(); }
    float GetCurrentQuestionTimeLimit() const override { return terms_.timeLimit; }
    float GetCurrentQuestionMultiplier() const override { return terms_.stakes.multiplier; }
    float GetCurrBaseScore() const override { return terms_.stakes.baseScore; }
    float GetCurrTimeBonusScore() const override { return terms_.stakes.timeBonus; }
    bool IsCoinsCollectMode() const { return game_.GetPuzzle().IsCoinsCollect(); }
    bool isCorrectMove(std::string_view move) const { return game_.GetPuzzle().IsWinningMove(move); }
    void PrintState() const;

    bool CanPlayerMove() const;
    // One of the player's legal moves, or the board's reply.
    void ExecuteMove(const ChessMove& move, bool isBotMove);
    // Takes the player's last move back; a mate starts again.
    void RetryPuzzle();

    BoardView& Board() const override;

    // MatchOverScreen.cpp: a closing card that the journey does without (its buttons: MatchOverScreen.h).
    Task<> WaitAndShowBattleOverScreen();
    Task<> WaitForIntroAnimAndUpdateMatchOverScreenData();
    Task<> WaitABitAndShowGameOverScreen();

private:
    // TorvikMatchManager.cpp: the scene's life, the phases, and giving up on a broken battle.
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnDestroyed() override;
    void AnimateScreenTransitionOutro();
    bool IsBlackThinking() const;
    bool EndsThePuzzleInstead();
    // Runs a step of the battle. If it throws, the player is led back to the lobby.
    Routine Play(Task<> step);
    Task<> AbandonOnFailure(Task<> step);
    void Halt();
    // Throws before the battle has started.
    BattleSide& Side() const;

    // What the sides may ask: BattleFlow.h.
    void BeginPuzzle(int index) override;
    void EndPuzzleAsTold(bool isDone, bool isCorrect) override;
    void CompletePuzzle(std::string_view caller) override;
    void DropPendingStep() override;
    Routine RunWithThePuzzle(Task<> task) override;
    void Abandon() override;

    // MatchPuzzleData.cpp: reading the battle.
    static void FillJourneyNodesForJourneyGames();
    void ReadCurrentPuzzle();

    // MatchPuzzleStart.cpp: the banner, the clocks and the count-in.
    Task<> InitWithNewQuestion();
    void StartBattle();
    void SetupUIItems();
    Task<> MoveToNextQuestionWithDelays();
    void ShowAnimation_NextQuestion();
    void RequestFirstGame();
    void StartFirstGame();
    void StartCountdownTimers();
    void ResetCountdownForNewPuzzle();

    // MatchMoves.cpp: the player's moves and the board's replies.
    Task<> FromServerGetNewGame(std::string fen);
    void ApplyModelToViewAndInitChessGridCanvas();
    void ExecutePlayerMove(const ChessMove& move);
    void ExecuteReply(const ChessMove& move);
    Task<> WaitForMoveAnimationCompletionAndMoveToPhase(TorvikMatchPhase next);
    void PassTurn(bool isBotMove);
    Task<> FromServerGetABotMove();
    void PlayBoardReply();
    void RestartGame() override;

    // MatchPuzzleEnd.cpp: the player's ending, the wait for the opponent, and the step to the next puzzle.
    void ExecutePuzzleComplete(bool boolPuzzleGameOverFromMovesDepletion);
    void ShowEnding(PuzzleEnding ending);
    void EndPuzzleForPlayer(PuzzleEnding ending);
    Task<> ExecutePuzzleComplete_2(std::string_view caller);
    Task<> ClearBoardAndGoOn();
    Task<> CoRoutine_WaitABitAndGoToTheNextQuestionIfItExistsOrEndGame();
    void LostQuestionFromTimeDepletion(const std::string& id);
    Task<> WaitAndLostQuestionFromTimeDepletion();
    void CheatWinPuzzle() { Cheat(TorvikMatchPhase::F_QuestionOverWon); }
    void CheatLoosePuzzle() { Cheat(TorvikMatchPhase::F_QuestionOverLost); }
    void Cheat(TorvikMatchPhase phase);

    // MatchScoring.cpp: points, and the end of the battle.
    Task<> DepleteCountdownForScores();
    Verdict ShowVerdict();
    void TorvikMatchOver() override;
    MatchResultData GenerateResultData() const;

    BattleView view_;
    MatchAnalytics analytics_;
    BattleTally tally_{analytics_};
    // Chosen once, as the battle starts.
    std::unique_ptr<BattleSide> side_;

    TorvikMatchModel pbmMatchModel_;
    int intTotalQuestionsPlayed_ = 0;
    TorvikMatchEndState torvikMatchEndState_ = TorvikMatchEndState::NotEnded;

    PuzzleTerms terms_;
    PuzzleGame game_;
    TorvikMatchPhase phCurrentPhase_ = TorvikMatchPhase::A_PreMatchAnimations;
    bool isCurrentPuzzleActive_ = false;
    bool boolIsPlayerDoneWithQuestion_ = false;
    bool boolIsPlayerLastAnswerCorrect_ = false;
    // Where the player's last move began; a retry ripples from there.
    GridPoint revertCoordinates_;
    // Waiting for the puzzle to begin, or for a reply to come and land.
    Routine pendingStep_;
};

}  // namespace torvik
