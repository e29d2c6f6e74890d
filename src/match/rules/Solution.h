// Works out which moves still solve a puzzle, and from that what the review shows of a game on it.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "core/results/MatchStatsData.h"

namespace torvik {

class PuzzleGame;
struct Puzzle;

// Follows a mate through its stored replies, and tries out the routes of a coin board.
class Solver {
public:
    // Once it has looked at `budget` positions it finds no more wins.
    explicit Solver(const Puzzle& puzzle, int budget = std::numeric_limits<int>::max())
        : puzzle_(puzzle), budget_(budget) {}

    // A mate's list holds the moves of all its turns; only those of a piece that is there can be made now.
    std::vector<std::string> MovesIn(const std::string& fen) const;
    // `movesLeft` counts `move` too.
    bool LeadsToAWin(const std::string& fen, const std::string& move, int movesLeft);
    // Empty when there is none.
    std::string FindWinningMove(const std::string& fen, int movesLeft);
    // The moves of a win that begins with `move`, the replies to a mate included. It ends early where the
    // search finds no more.
    std::vector<std::string> WinningLine(std::string fen, std::string move, int movesLeft);

private:
    const Puzzle& puzzle_;
    int budget_;
};

// A position with the player's move in it and a right one. That is the start position, unless the player
// began well and failed later: then it is the position in which they went astray or ran out of time.
PerPuzzleStatsData ReviewOf(const PuzzleGame& game, bool isSelfCorrect, bool isOppCorrect);

}  // namespace torvik
