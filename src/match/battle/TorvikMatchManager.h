// Plays one battle: a series of puzzles that the player solves on the board while the opponent answers from
// afar. The rules are in match/rules, the board in match/view and the widgets in match/widgets; this class
// puts them in order and in time. Each group of its private operations has a source file of its own.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/protocol/BattleMessages.h"
#include "engine/scene/Component.h"
#include "match/battle/BattleView.h"
#include "match/battle/MatchAnalytics.h"
#include "match/battle/OpponentSide.h"
#include "match/rules/BattleLists.h"
#include "match/rules/PuzzleGame.h"
#include "match/rules/Scoreboard.h"
#include "match/rules/TorvikMatchPhase.h"
#include "online/battle/IPVPBattleController.h"

namespace torvik {

class ChessSquareManager;

class TorvikMatchManager final : public Component, public IPVPBattleController {
public:
    explicit TorvikMatchManager(BattleView view) : view_(std::move(view)) {}

    // Against a person, with the referee deciding when puzzles begin and what they score.
    static bool IsLive();

    // The current puzzle's index, from 0.
    int intTotalQuestionsPlayed() const { return intTotalQuestionsPlayed_; }
    int totalPuzzlesCount() const { return totalPuzzlesCount_; }
    TorvikMatchPhase phCurrentPhase() const { return phCurrentPhase_; }
    const PuzzleGame& Game() const { return game_; }
    bool IsCoinsCollectMode() const { return game_.GetPuzzle().IsCoinsCollect(); }
    AnswerState PlayerAnswer() const { return player_; }
    CountdownTimerManager& PlayerCountdown() const;
    CountdownTimerManager& OpponentCountdown() const;

    bool CanPlayerMove() const;
    // One of the legal moves.
    void ExecuteMove(const ChessMove& move);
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

private:
    // TorvikMatchManager.cpp: the scene's life, the phases, and giving up on a broken battle.
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnDestroyed() override;
    bool MoveToPhase(TorvikMatchPhase next);
    // Runs a step of the battle. If it throws, the player is led back to the lobby.
    Routine Play(Task<> step);
    Task<> AbandonOnFailure(Task<> step);
    void Halt();
    static void LeaveForLobby();

    // MatchPuzzleCycle.cpp: from one puzzle to the next.
    Task<> InitWithNewQuestion();
    void SetUpPuzzle();
    void StartCountdownTimers();
    void OnPuzzleStartTimerDone();
    bool EndsThePuzzleInstead();
    void ExecutePuzzleComplete(TorvikMatchPhase ending, std::string_view caller);
    void EndPuzzleForPlayer(TorvikMatchPhase ending, std::string_view caller);
    Task<> ExecutePuzzleComplete_2(std::string caller);
    Task<> LingerOnTheAnswer();
    Task<> ClearBoardAndGoOn();
    void LostQuestionFromTimeDepletion(const std::string& id);
    Task<> WaitAndLostQuestionFromTimeDepletion();
    void CheatWinPuzzle() { Cheat(TorvikMatchPhase::F_QuestionOverWon); }
    void CheatLoosePuzzle() { Cheat(TorvikMatchPhase::F_QuestionOverLost); }
    void Cheat(TorvikMatchPhase ending);

    // MatchMoves.cpp: the player's moves and the board's replies.
    Task<> StartGame(std::string fen, bool isRetry);
    void RestartGame();
    Task<> GetBoardReply();
    Task<> PlayBoardReply();

    // MatchScoring.cpp: points, and the end of the battle.
    void UpdateScores();
    void PublishScores();
    Task<> DepleteCountdownForScores();
    void ShowVerdict();
    void TorvikMatchOver();
    MatchResultData GenerateResultData() const;

    // MatchLive.cpp: what the referee decides.
    void InitializePVPForBattle();
    static float LiveBannerSeconds();
    void SetupPast(const PuzzleStart& msg);
    void ResumeAfterRejoin(const PlayerPuzzlesInfo& self, const PlayerPuzzlesInfo& opp);
    void CatchUpClocks();
    void SyncRemainTime(float selfSeconds, float oppSeconds);
    void PVPOnSelfMadeMove(const std::string& move, bool isCorrect);
    Task<> AnimateOutChessGridCanvasWithDelayAndUpdateIndicator();
    void OnOpponentStatusChanged(const PlayerInfoMsg& msg);

    BattleView view_;

    int intTotalQuestionsPlayed_ = 0;
    int totalPuzzlesCount_ = 0;
    Scoreboard scoreboard_;
    std::shared_ptr<MatchStatsData> matchStats_ = std::make_shared<MatchStatsData>();
    MatchAnalytics analytics_;
    TorvikMatchEndState torvikMatchEndState_ = TorvikMatchEndState::NotEnded;
    bool hasFocus_ = true;

    PuzzleTerms terms_;
    PuzzleGame game_;
    TorvikMatchPhase phCurrentPhase_ = TorvikMatchPhase::A_PreMatchAnimations;
    // In a mate the player counts as done from the first move on; the phase says when the puzzle is over.
    AnswerState player_;
    bool isCurrentPuzzleActive_ = false;
    // Waiting for the puzzle to begin, or for a reply to come and land.
    Routine pendingStep_;
    // The referee's clocks for the puzzle that is about to begin, and when they were read.
    std::optional<std::pair<CurrentPuzzleInfos, double>> refereeClocks_;
    // Until the referee has said where the battle stands.
    bool hasRejoined_ = false;
};

}  // namespace torvik
