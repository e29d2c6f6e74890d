/*
 * Fills and counts the per-puzzle records of a battle. ResetOnNewBattle sizes the list and
 * OnPuzzleEnd then stores each result by index, while FillPerPuzzleDataForPvP rebuilds the whole
 * list in one go and needs no reset before it.
 */
#include "core/results/MatchStatsData.h"

#include <algorithm>

#include "backend/protocol/BattleMessages.h"
#include "engine/base/Random.h"
#include "support/Json.h"
#include "support/Text.h"

namespace torvik {

namespace MatchData {
TORVIK_JSON_FIELDS(PerPuzzleStatsData, isSelfCorrect, isOppCorrect, playerMove, correctMove, fen, playerLine,
                   correctLine);
}

TORVIK_JSON_FIELDS(MatchStatsData, PlayerScore, OpponentScore, MatchOutcome, trophyDelta, battleNumber,
                   perPuzzleStats);

void MatchStatsData::ResetOnNewBattle(int puzzlesCount) {
    // Every slot gets the default record, so TotalPuzzles is right from the start and an unplayed
    // puzzle counts as not solved.
    perPuzzleStats.assign(puzzlesCount, {});
}

void MatchStatsData::OnPuzzleEnd(int puzzleIdx, PerPuzzleStatsData stats) {
    // Throws std::out_of_range for an index outside the size set by the last reset.
    perPuzzleStats.at(puzzleIdx) = std::move(stats);
}

void MatchStatsData::FillPerPuzzleDataForPvP(const std::vector<PlayerPuzzlesInfo>& selfInfo,
                                             const std::vector<PlayerPuzzlesInfo>& oppInfo,
                                             const std::vector<PuzzleConfig>& puzzles) {
    perPuzzleStats.clear();
    // The lists come from the network, so none is trusted to be as long as another.
    for (std::size_t i = 0; i < std::min(selfInfo.size(), puzzles.size()); ++i) {
        // With 5 entries for the player, 3 for the opponent and 4 puzzles, this adds 4 records;
        // the last has isOppCorrect false, as index 3 is past the opponent's list. The two line
        // fields stay absent.
        perPuzzleStats.push_back({.isSelfCorrect = selfInfo[i].IsCorrect(),
                                  .isOppCorrect = i < oppInfo.size() && oppInfo[i].IsCorrect(),
                                  .playerMove = selfInfo[i].move,
                                  .correctMove = PickWinningMove(text::Split(puzzles[i].winMoves, ',')),
                                  .fen = puzzles[i].strStartFen});
    }
}

int MatchStatsData::TotalCorrect() const {
    return static_cast<int>(std::ranges::count(perPuzzleStats, true, &PerPuzzleStatsData::isSelfCorrect));
}

std::string PickWinningMove(const std::vector<std::string>& winningMoves) {
    if (winningMoves.empty()) return {};
    return std::string(text::Trim(winningMoves[Random::Int(0, static_cast<int>(winningMoves.size()))]));
}

}  // namespace torvik
