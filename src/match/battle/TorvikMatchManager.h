// Plays one battle: a series of puzzles that the player solves on the board while the opponent answers from
// afar. The rules are in match/rules, the board in match/view and the widgets in match/widgets; this class
// puts them in order and in time. Each group of its private operations has a source file of its own.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/protocol/BattleMessages.h"
#include "engine/scene/Component.h"
#include "match/battle/BattleView.h"
#include "match/battle/MatchAnalytics.h"
#include "match/battle/OpponentSide.h"
#include "match/rules/BattleLists.h"
#include "match/rules/PuzzleEnding.h"
#include "match/rules/PuzzleGame.h"
#include "match/rules/Scoreboard.h"
#include "match/rules/TorvikMatchPhase.h"
#include "online/battle/IPVPBattleController.h"

namespace torvik {

class ChessSquareManager;

class TorvikMatchManager final : public Component, public IPVPBattleController {
public:
    explicit TorvikMatchManager(BattleView view);
    ~TorvikMatchManager() override;

    // Against a person, with the referee deciding when puzzles begin and what they score. Known from the
    // start of the battle on.
    bool IsLive() const;
    // The bot or the live player. Known from the start of the battle on.
    const OpponentSide::Rival& Opponent() const;

    // The current puzzle's index, from 0.
    int intTotalQuestionsPlayed() const { return intTotalQuestionsPlayed_; }
    // 0 until the first puzzle has been set up.
    int totalPuzzlesCount() const { return static_cast<int>(pbmMatchModel_.arrQuestionSymLinks.size()); }
    bool haveWePlayedAllQuestions() const {
        return intTotalQuestionsPlayed_ > 0 && intTotalQuestionsPlayed_ == totalPuzzlesCount();
    }
    bool isCurrentPuzzleActive() const { return isCurrentPuzzleActive_; }
    // In a mate the player counts as done from the first move on; the phase says when the puzzle is over.
    bool boolIsPlayerDoneWithQuestion() const { return boolIsPlayerDoneWithQuestion_; }
    // Of the last puzzle that ended, until this one has.
    bool boolIsPlayerLastAnswerCorrect() const { return boolIsPlayerLastAnswerCorrect_; }
    CountdownTimerManager& PlayerCountdown() const;
    CountdownTimerManager& OpponentCountdown() const;

    TorvikMatchPhase phCurrentPhase() const { return phCurrentPhase_; }
    // False, with nothing changed, when `next` cannot follow, or when the puzzle ends instead.
    bool MoveToPhase(TorvikMatchPhase next);
    bool IsPhaseAtGameOver() const { return IsGameOver(phCurrentPhase_); }
    bool IsDraggingAllowedInCurrentPhase() const { return IsDraggingAllowedIn(phCurrentPhase_); }

    // The current puzzle, for as long as there is one.
    const PuzzleGame& Game() const { return game_; }
    PropertyCollection GetCurrentPuzzleIni() const;
    const std::string& GetCurrPuzzleNodeName() const { return game_.GetPuzzle().name; }
    std::string GetCurrentQuestionStartFen() const;
    std::string GetCurrentQuestionMode() const;
    std::string GetCurrentPuzzleObjTex() const;
    int GetCurrentQuestionMoves() const { return game_.GetPuzzle().moves; }
    const std::string& GetCurrentQuestionBot() const { return game_.GetPuzzle().bot; }
    const std::vector<std::string>& GetLegalMoves() const { return game_.GetPuzzle().legalMoves; }
    const std::vector<std::string>& GetAIMoves() const { return game_.GetPuzzle().replies; }
    const std::vector<std::string>& GetWinMoves() const { return game_.GetPuzzle().winningMoves; }
    int GetCurrentPuzzleMovesLeftCount() const { return game_.MovesLeft(); }
    float GetCurrentQuestionTimeLimit() const { return terms_.timeLimit; }
    float GetCurrentQuestionMultiplier() const { return terms_.stakes.multiplier; }
    float GetCurrBaseScore() const { return terms_.stakes.baseScore; }
    float GetCurrTimeBonusScore() const { return terms_.stakes.timeBonus; }
    float GetBotHintProb() const;
    bool IsCoinsCollectMode() const { return game_.GetPuzzle().IsCoinsCollect(); }
    bool IsCurrentModeAPuzzleMode() const { return game_.GetPuzzle().mode != MatchModes::BotPVPMatch; }
    bool isCorrectMove(std::string_view move) const { return game_.GetPuzzle().IsWinningMove(move); }
    void PrintState() const;

    bool CanPlayerMove() const;
    // One of the player's legal moves, or the board's reply.
    void ExecuteMove(const ChessMove& move, bool isBotMove);
    // Takes the player's last move back; a mate starts again.
    void RetryPuzzle();

    BoardView& Board() const;
    GridPoint ConvertChessPositionToChessTile(std::string_view square) const;
    // The square's place in the world. The colours "green" and "white" also mark it.
    Vec2 ConvertTileToLocalPositionOnBoard(std::string_view colour, int x, int y);
    void ResetHintColorsOnBoard();
    ChessSquareManager& FindSquareManagerAtCoordinates(int x, int y) const;

    void OnPuzzleStart(const PuzzleStart& msg, bool isDuplicate) override;
    void OnPuzzleEnd(const PuzzleEnd& msg) override;
    void ProcessBattleEnd(const BattleEnd& msg) override;
    void OnPVPOpponentMove(bool isCorrect) override;

    // MatchOverScreen.cpp: a closing card that the journey does without.
    Task<> WaitAndShowBattleOverScreen();
    Task<> WaitForIntroAnimAndUpdateMatchOverScreenData();
    static void OnGameOverRestartButtonClicked();
    static void OnGameOverNextButtonClicked();
    static void ShowXPProgress(const std::string& caller);
    Task<> WaitABitAndShowGameOverScreen();

private:
    // What a battle against the bot and a live one do differently: BattleMode.h, LocalBattle.h, LiveBattle.h.
    class BattleMode;
    class LocalBattle;
    class LiveBattle;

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
    static void LeaveForLobby();
    // Throws before the battle has started.
    BattleMode& Mode() const;

    // MatchPuzzleData.cpp: reading the battle.
    static void FillJourneyNodesForJourneyGames();
    void ReadCurrentPuzzle();

    // MatchPuzzleStart.cpp: the banner, the clocks and the count-in.
    Task<> InitWithNewQuestion();
    void StartBattle();
    void SetupUIItems();
    Task<> MoveToNextQuestionWithDelays();
    Task<> MoveToNextQuestionWithDelaysPvp();
    void ShowAnimation_NextQuestion();
    void RequestFirstGame();
    void StartFirstGame();
    void StartCountdownTimers();
    void ResetCountdownForNewPuzzle();
    void OnPuzzleStartTimerDone();

    // MatchMoves.cpp: the player's moves and the board's replies.
    Task<> FromServerGetNewGame(std::string fen);
    void ApplyModelToViewAndInitChessGridCanvas();
    void ExecutePlayerMove(const ChessMove& move);
    void ExecuteReply(const ChessMove& move);
    Task<> WaitForMoveAnimationCompletionAndMoveToPhase(TorvikMatchPhase next);
    void PassTurn(bool isBotMove);
    Task<> FromServerGetABotMove();
    void PlayBoardReply();
    void RestartGame();

    // MatchPuzzleEnd.cpp: the player's ending, the wait for the opponent, and the step to the next puzzle.
    void ExecutePuzzleComplete(bool boolPuzzleGameOverFromMovesDepletion);
    void ShowEnding(PuzzleEnding ending);
    void EndPuzzleForPlayer(PuzzleEnding ending);
    Task<> ExecutePuzzleComplete_2(std::string_view caller);
    Task<> LingerOnTheAnswer();
    Task<> ClearBoardAndGoOn();
    Task<> CoRoutine_WaitABitAndGoToTheNextQuestionIfItExistsOrEndGame();
    void LostQuestionFromTimeDepletion(const std::string& id);
    Task<> WaitAndLostQuestionFromTimeDepletion();
    void CheatWinPuzzle() { Cheat(TorvikMatchPhase::F_QuestionOverWon); }
    void CheatLoosePuzzle() { Cheat(TorvikMatchPhase::F_QuestionOverLost); }
    void Cheat(TorvikMatchPhase phase);

    // MatchScoring.cpp: points, and the end of the battle.
    void UpdateScores();
    void StoreMatchStatsOnPuzzleEnd();
    void PublishScores();
    void KeepBattleUnderWay() const;
    Task<> DepleteCountdownForScores();
    Verdict ShowVerdict();
    void TorvikMatchOver();
    MatchResultData GenerateResultData() const;

    // MatchLive.cpp: what the referee decides.
    void InitializePVPForBattle();
    void SubscribePvpEvents();
    void UnsubscribePvpEvents();
    static float LiveBannerSeconds();
    void SetupPast(const PuzzleStart& msg);
    void ResumeAfterRejoin(const PlayerPuzzlesInfo& self, const PlayerPuzzlesInfo& opp);
    void CatchUpClocks();
    void SyncRemainTime(float selfSeconds, float oppSeconds);
    void PVPOnSelfMadeMove(const std::string& move, bool isCorrect);
    Task<> AnimateOutChessGridCanvasWithDelayAndUpdateIndicator();
    void SetUpStarOverLayItems(const PuzzleEnd& msg);
    void UpdateScoresPvp(const PuzzleEnd& msg);
    void OnOpponentStatusChanged(const PlayerInfoMsg& msg);
    void KeepRefereeAccount(int index, const PlayerPuzzlesInfo& self, const PlayerPuzzlesInfo& opp);

    // MatchUnfinished.cpp: a live battle given up before its end.
    void OnBattleAbandoned();
    void RecordUnfinishedBattle();

    BattleView view_;
    // Chosen once, as the battle starts.
    std::unique_ptr<BattleMode> mode_;

    TorvikMatchModel pbmMatchModel_;
    int intTotalQuestionsPlayed_ = 0;
    Scoreboard scoreboard_;
    // The referee's word on each puzzle that has ended in a live battle, by index.
    struct RefereeAccount {
        std::vector<PlayerPuzzlesInfo> self;
        std::vector<PlayerPuzzlesInfo> opp;
    } refereeAccount_;
    std::shared_ptr<MatchStatsData> matchStats_ = std::make_shared<MatchStatsData>();
    MatchAnalytics analytics_;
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

    // The referee's clocks for the puzzle that is about to begin, and when they were read.
    std::optional<std::pair<CurrentPuzzleInfos, double>> refereeClocks_;
    // Until the referee has said where the battle stands.
    bool hasRejoined_ = false;
    // For this puzzle.
    bool hasBoughtExtraTime_ = false;
};

}  // namespace torvik
