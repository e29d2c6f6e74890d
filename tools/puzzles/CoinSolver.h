// Solves a coin board by trying every route, with the move generator that the game itself uses.
#pragma once

#include <string>
#include <vector>

namespace torvik::puzzles {

struct CoinSolution {
    // The first moves of all routes that collect every coin in time. Empty when there is none.
    std::vector<std::string> firstMoves;
    int routes = 0;
    // How often a player who grabs whichever coin is in reach, and plans nothing, would succeed.
    double luck = 0;
};

CoinSolution SolveCoins(const std::string& fen, int moves);

int CountCoins(const std::string& fen);

}  // namespace torvik::puzzles
