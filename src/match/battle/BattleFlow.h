// What the sides of a battle may ask of the match that sequences it. The match implements it and hands it to
// the side it picks, which reaches nothing else of the match's own.
#pragma once

#include <string_view>

namespace torvik {

class BattleFlow {
public:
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
    virtual void TorvikMatchOver() = 0;
    // The battle is given up before its end.
    virtual void Abandon() = 0;

protected:
    BattleFlow() = default;
    BattleFlow(const BattleFlow&) = default;
    BattleFlow& operator=(const BattleFlow&) = default;
    ~BattleFlow() = default;
};

}  // namespace torvik
