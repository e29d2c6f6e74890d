// What each puzzle of a battle brought each side, and the totals, counters and verdict that follow from it.
// Recording a puzzle again replaces it, so a message that the referee repeats is never counted twice.
#pragma once

#include <map>
#include <string_view>

#include "backend/protocol/Scoring.h"
#include "core/results/BattleReport.h"
#include "core/results/MatchStatsData.h"

namespace torvik {

class Scoreboard {
public:
    // Scored here.
    void Record(int puzzleIdx, const PuzzleStakes& stakes, PuzzleAnswer player, PuzzleAnswer opponent);
    // Scored by the referee.
    void Record(int puzzleIdx, const PlayerPuzzlesInfo& self, const PlayerPuzzlesInfo& opp);

    int intCurrentPlayerMatchScore() const;
    int intCurrentOpponentMatchScore() const;
    BattleReport battleReport() const;

private:
    struct Entry {
        bool isPlayerCorrect = false;
        bool isOpponentCorrect = false;
        PuzzleScores scores;
    };

    std::map<int, Entry> entries_;
};

struct Verdict {
    MatchStatsData::Outcome outcome;
    std::string_view header;
    std::string_view text;
    std::string_view sound;
};

Verdict JudgeBattle(int playerScore, int opponentScore);

}  // namespace torvik
