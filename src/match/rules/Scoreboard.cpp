/*
 * Stores one entry per puzzle index and works out totals and counters afresh from the entries on
 * each call. No running sum exists, so replacing an entry needs no correction. Entries come either
 * from local scoring or from the referee's figures, and are read alike afterwards.
 */
#include "match/rules/Scoreboard.h"

#include <algorithm>

#include "backend/protocol/BattleMessages.h"

namespace torvik {
namespace {

// Keeps a total within an int, whatever the points were.
int Plus(int total, int points) {
    constexpr long long kBound = 1'000'000'000;
    // The sum is widened before adding: 1,000,000,000 plus 2,147,483,647 would overflow an int,
    // but here it is cut back to 1,000,000,000.
    return static_cast<int>(std::clamp(static_cast<long long>(total) + points, -kBound, kBound));
}

}  // namespace

void Scoreboard::Record(int puzzleIdx, const PuzzleStakes& stakes, PuzzleAnswer player,
                        PuzzleAnswer opponent) {
    entries_[puzzleIdx] = {player.isCorrect, opponent.isCorrect, ScorePuzzle(stakes, player, opponent)};
}

// The clocks are not compared here: the referee's verdict on the bonus stands, as on the other player's
// screen.
void Scoreboard::Record(int puzzleIdx, const PlayerPuzzlesInfo& self, const PlayerPuzzlesInfo& opp) {
    entries_[puzzleIdx] = {
        self.IsCorrect(), opp.IsCorrect(), {{self.score, self.hasTimeBonus}, {opp.score, opp.hasTimeBonus}}};
}

int Scoreboard::intCurrentPlayerMatchScore() const {
    int total = 0;
    // The map runs in index order, so even a total that hits the bound does not depend on the
    // order in which puzzles were recorded.
    for (const auto& [index, entry] : entries_) total = Plus(total, entry.scores.player.points);
    return total;
}

int Scoreboard::intCurrentOpponentMatchScore() const {
    int total = 0;
    for (const auto& [index, entry] : entries_) total = Plus(total, entry.scores.opponent.points);
    return total;
}

BattleReport Scoreboard::battleReport() const {
    BattleReport report;
    for (const auto& [index, entry] : entries_) {
        // Each entry raises exactly one counter per side, so correct and incorrect add up to the
        // number of puzzles recorded.
        ++(entry.isPlayerCorrect ? report.PlayerCorrectCount : report.PlayerIncorrectCount);
        ++(entry.isOpponentCorrect ? report.OpponentCorrectCount : report.OpponentIncorrectCount);
        // A bool adds 0 or 1: this counts the bonuses, not their points.
        report.PlayerTimeBonus += entry.scores.player.hasTimeBonus;
        report.OpponentTimeBonus += entry.scores.opponent.hasTimeBonus;
    }
    return report;
}

// The verdict is the first score's, so swapping the arguments turns a victory into a defeat.
Verdict JudgeBattle(int playerScore, int opponentScore) {
    using enum MatchStatsData::Outcome;
    if (playerScore > opponentScore) return {PLAYER_WON, "VICTORY", "YOU WON!", "sfxMatchWon"};
    if (playerScore == opponentScore) return {DRAW, "DRAW!!!", "DRAW!", "sfxMatchLost"};
    return {PLAYER_LOST, "DEFEATED", "YOU LOST!", "sfxMatchLost"};
}

}  // namespace torvik
