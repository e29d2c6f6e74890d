// How a game that has stopped ends for the player.
#pragma once

#include <string_view>

#include "match/rules/TorvikMatchPhase.h"

namespace torvik {

class PuzzleGame;

struct PuzzleEnding {
    // One of the F phases.
    TorvikMatchPhase phase;
    // Why, for the log.
    std::string_view caller;

    bool IsSolved() const { return phase == TorvikMatchPhase::F_QuestionOverWon; }
};

// Throws for a game that is not over after all, and for a result that is none.
PuzzleEnding JudgePuzzle(const PuzzleGame& game, bool boolPuzzleGameOverFromMovesDepletion);

}  // namespace torvik
