#include "tools/puzzles/CoinSolver.h"

#include <algorithm>

#include "support/notation/ChessUtils.h"
#include "support/notation/Generator.h"

namespace torvik::puzzles {
namespace {

// How much less a move that takes no coin draws the eye.
constexpr double kQuietAppeal = 0.1;

CoinSolution Solve(const std::string& fen, int coins, int moves) {
    if (coins == 0) return {.routes = 1, .luck = 1};
    const ChessUtils::Generator generator(fen);
    const std::vector<std::string>& rows = generator.Board();

    CoinSolution solution;
    double appeal = 0;
    for (const std::string& move : generator.Generate()) {
        const auto [fromRow, fromColumn, row, column] =
            ChessUtils::MoveToIdx(move, static_cast<int>(rows.size()));
        const bool collects = rows[row][column] == 'c';
        const double weight = collects ? 1 : kQuietAppeal;
        // A move takes one coin at most, so with no move to spare a quiet one is not even considered.
        if (coins - collects >= moves) continue;
        appeal += weight;
        const CoinSolution rest =
            Solve(ChessUtils::UpdateFenOnMove(fen, move, false), coins - collects, moves - 1);
        if (rest.routes > 0) solution.firstMoves.push_back(move);
        solution.routes += rest.routes;
        solution.luck += weight * rest.luck;
    }
    if (appeal > 0) solution.luck /= appeal;
    return solution;
}

}  // namespace

CoinSolution SolveCoins(const std::string& fen, int moves) {
    return Solve(fen, CountCoins(fen), moves);
}

int CountCoins(const std::string& fen) {
    return static_cast<int>(std::ranges::count(fen.substr(0, fen.find(' ')), 'c'));
}

}  // namespace torvik::puzzles
