#include "backend/protocol/Scoring.h"

#include <algorithm>
#include <cmath>

namespace torvik {
namespace {

// Halves go to the even neighbour. The bound keeps absurd stakes from overflowing a battle's total.
int Round(float points) {
    constexpr float kBound = 1e7F;
    return std::isnan(points) ? 0 : static_cast<int>(std::nearbyint(std::clamp(points, -kBound, kBound)));
}

SideScore Score(const PuzzleStakes& stakes, bool isCorrect, bool isFaster) {
    if (!isCorrect) return {};
    return {Round(stakes.baseScore * stakes.multiplier) + (isFaster ? Round(stakes.timeBonus) : 0), isFaster};
}

}  // namespace

PuzzleScores ScorePuzzle(const PuzzleStakes& stakes, PuzzleAnswer player, PuzzleAnswer opponent) {
    const bool playerIsFaster = player.secondsLeft >= opponent.secondsLeft;
    return {Score(stakes, player.isCorrect, playerIsFaster),
            Score(stakes, opponent.isCorrect, !playerIsFaster)};
}

}  // namespace torvik
