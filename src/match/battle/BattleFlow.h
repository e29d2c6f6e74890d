// What the sides of a battle see of the match that sequences it: what they read of the puzzle and the board,
// and the steps they may ask for. The match implements it and hands it to the side it picks, which sees
// nothing else of the match.
#pragma once

#include <string>
#include <string_view>

#include "core/MatchWideState.h"
#include "engine/async/Routine.h"
#include "engine/async/Task.h"

namespace torvik {

class BoardView;
class CountdownTimerManager;
class PuzzleGame;

class BattleFlow {
public:
    // The current puzzle's index, from 0.
    virtual int intTotalQuestionsPlayed() const = 0;
    // 0 until the first puzzle has been set up.
    virtual int totalPuzzlesCount() const = 0;
    virtual bool boolIsPlayerDoneWithQuestion() const = 0;
    virtual bool boolIsPlayerLastAnswerCorrect() const = 0;
    virtual TorvikMatchEndState torvikMatchEndState() const = 0;
    virtual const PuzzleGame& Game() const = 0;
    virtual const std::string& GetCurrPuzzleNodeName() const = 0;
    virtual float GetCurrentQuestionTimeLimit() const = 0;
    virtual float GetCurrentQuestionMultiplier() const = 0;
    virtual float GetCurrBaseScore() const = 0;
    virtual float GetCurrTimeBonusScore() const = 0;
    virtual CountdownTimerManager& PlayerCountdown() const = 0;
    virtual CountdownTimerManager& OpponentCountdown() const = 0;
    virtual BoardView& Board() const = 0;

    // A puzzle that the referee has begun, in place of whatever is left of the last.
    virtual void BeginPuzzle(int index) = 0;
    // The referee's word on the player's answer, which can overtake the board's reply or the player's own
    // clock.
    virtual void EndPuzzleAsTold(bool isDone, bool isCorrect) = 0;
    // From the end of the puzzle on: the answer shown, the scores, and the board cleared.
    virtual void CompletePuzzle(std::string_view caller) = 0;
    // The puzzle's game again from its start, as a retry has it.
    virtual void RestartGame() = 0;
    // Stops waiting for the puzzle's game or the board's reply.
    virtual void DropPendingStep() = 0;
    // A routine of the match's own, which stops with whatever ends the puzzle.
    virtual Routine RunWithThePuzzle(Task<> task) = 0;
    virtual void TorvikMatchOver() = 0;
    // The battle is given up before its end.
    virtual void Abandon() = 0;

protected:
    BattleFlow() = default;
    BattleFlow(const BattleFlow&) = default;
    BattleFlow& operator=(const BattleFlow&) = default;
    ~BattleFlow() = default;
};

// To the lobby from a battle that cannot go on.
void LeaveBattleForLobby();

}  // namespace torvik
