// What one puzzle is worth to each side. The game scores bot battles with it and the referee live ones.
#pragma once

namespace torvik {

struct PuzzleStakes {
    float baseScore = 0;
    float multiplier = 1;
    float timeBonus = 0;
};

struct PuzzleAnswer {
    bool isCorrect = false;
    float secondsLeft = 0;
};

struct SideScore {
    int points = 0;  // the time bonus included
    bool hasTimeBonus = false;
};

struct PuzzleScores {
    SideScore player;
    SideScore opponent;
};

// A correct side earns base times multiplier, and the bonus too if its clock shows more time than the
// other's, whatever the other answered. A tie goes to `player`.
PuzzleScores ScorePuzzle(const PuzzleStakes& stakes, PuzzleAnswer player, PuzzleAnswer opponent);

}  // namespace torvik
