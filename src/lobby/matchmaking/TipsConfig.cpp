/*
 * Holds a fixed table of one-line tips and hands out one at random per call. Draws are independent
 * and nothing remembers the last tip, so the same one can come twice in a row.
 */
#include "lobby/matchmaking/TipsConfig.h"

#include <array>

#include "engine/base/Random.h"

namespace torvik::TipsConfig {
namespace {

// The array takes its size from the list, so a tip can be added or removed without touching
// GetRandomTip.
constexpr std::array kTips{
    "Look at every check first. The king has few ways out.",
    "Solve it faster than your opponent to earn the time bonus.",
    "Count the king's escape squares before you move.",
    "A king behind its own pawns fears a rook on the back rank.",
    "A knight's check can never be blocked.",
    "In a double check the king has to move.",
    "A pinned piece is a poor defender.",
    "Moving one piece can uncover a check from another.",
    "A queen next to the king needs a guard of her own.",
    "Giving up a piece is cheap when it ends in mate.",
    "Stuck? A hint points the way.",
    "A wrong move is not the end. Retry while the clock runs.",
    "Nearly there? Extra time keeps you in the puzzle.",
    "Watch the multiplier: one puzzle can turn a battle around.",
    "Plan the whole path before you pick up the first coin.",
    "Even a pawn can deliver checkmate.",
    "Win trophies to unlock new arenas and bigger prizes.",
    "Review the solutions after a battle. Patterns come back.",
};

}  // namespace

// The upper bound passed is the table's size, so this relies on Random::Int leaving that bound
// out: with 18 tips the last index is 17. The table must not be empty.
std::string GetRandomTip() {
    return kTips[Random::Int(0, kTips.size())];
}

}  // namespace torvik::TipsConfig
