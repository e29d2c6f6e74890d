/*
 * Throws together one random board and returns it only if it passes a row of tests, with the cheap
 * ones on the layout before the searches. The board is kept as rows of characters, one a square,
 * until FenOf turns it into the notation that the move generator and the solver read. The solver
 * then settles whether the board is fair, which first moves win and how much luck would do, and
 * the rating is built on that. The order of the dice calls is part of the result: changing it
 * gives other boards for the same seed.
 */
#include "tools/puzzles/CoinMaker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "support/notation/ChessUtils.h"
#include "support/notation/Generator.h"
#include "tools/puzzles/CoinSolver.h"
#include "tools/puzzles/Difficulty.h"

namespace torvik::puzzles {
namespace {

using ChessUtils::kEmptySquare;
using Rows = std::vector<std::string>;

// Repeated letters are weights: the king comes up once in nine throws, each other piece twice.
constexpr std::string_view kPieces = "RRBBNNQQK";
constexpr int kMostMoves = 6;

std::string FenOf(const Rows& rows) {
    return ChessUtils::UndoFillFen(fmt::format("{} w - - 0 1", fmt::join(rows, "/")));
}

// Walls of one to three blockers, mirrored so that the board looks laid out rather than strewn.
void BuildWalls(Rows& rows, Dice& dice) {
    const int size = static_cast<int>(rows.size());
    const bool isTurned = dice.OneIn(2);
    // An 8 by 8 board gets two or three walls. A 4 by 4 one would get none by the division, so one
    // is the least.
    for (int walls = std::max(1, size * size / dice.Between(20, 32)); walls > 0; --walls) {
        int row = dice.Between(0, size - 1);
        int column = dice.Between(0, size - 1);
        // A reference to the coordinate that the wall grows along, so a single loop serves both
        // directions.
        int& along = dice.OneIn(2) ? row : column;
        for (int length = dice.Between(1, size / 4); length > 0 && along < size; --length, ++along) {
            // Sets a square and its mirror image. On a board of eight, row 1 column 2 pairs with
            // row 1 column 5, or with row 6 column 5 when turned.
            rows[row][column] = rows[isTurned ? size - 1 - row : row][size - 1 - column] = 'X';
        }
    }
}

// Walks the piece and drops a coin after every move but the one numbered `quietMove`. False at a dead end.
bool LayCoins(Rows& rows, int moves, int quietMove, Dice& dice) {
    // The walk has its own copy of the board without coins, while the rows keep the piece at home
    // and collect them.
    std::string walked = FenOf(rows);
    for (int step = 0; step < moves; ++step) {
        const std::vector<std::string> options = ChessUtils::Generator(walked).Generate();
        if (options.empty()) return false;
        const std::string& move = dice.Pick(options);
        const auto [fromRow, fromColumn, row, column] =
            ChessUtils::MoveToIdx(move, static_cast<int>(rows.size()));
        // Landing at home or on a coin already laid ends the try, so each coin has a square of its
        // own.
        if (rows[row][column] != kEmptySquare) return false;
        if (step != quietMove) rows[row][column] = 'c';
        walked = ChessUtils::UpdateFenOnMove(walked, move, false);
    }
    return true;
}

// A big board with all its coins in one corner is just a small board drawn badly.
bool UsesTheBoard(const Rows& rows) {
    const int size = static_cast<int>(rows.size());
    int top = size, left = size, bottom = 0, right = 0;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            if (rows[row][column] == kEmptySquare || rows[row][column] == 'X') continue;
            top = std::min(top, row);
            left = std::min(left, column);
            bottom = row;
            right = std::max(right, column);
        }
    }
    // The piece and coins must span about two thirds of the board both ways: six rows and six
    // columns of eight, three of four.
    return std::min(bottom - top, right - left) + 1 >= (2 * size + 2) / 3;
}

// Whether the walls close some route that would otherwise do.
bool WallsMatter(Rows rows, int moves, const CoinSolution& walled) {
    for (std::string& row : rows) std::ranges::replace(row, 'X', kEmptySquare);
    return SolveCoins(FenOf(rows), moves).routes > walled.routes;
}

}  // namespace

std::optional<PuzzleConfig> MakeCoinBoard(Dice& dice) {
    const int size = dice.Between(4, ChessUtils::kMaxBoardSize);
    const int moves = dice.Between(size < 7 ? 2 : 4, kMostMoves);
    // The last move is never the quiet one, as the board could then be solved a move sooner. -1
    // means that every move leaves a coin.
    const int quietMove = moves > 2 && dice.OneIn(2) ? dice.Between(0, moves - 2) : -1;
    const char piece = dice.Pick(kPieces);

    Rows rows(size, std::string(size, kEmptySquare));
    BuildWalls(rows, dice);
    const int homeRow = dice.Between(size / 2, size - 1);
    // Placed after the walls, so it replaces a blocker that stands there.
    rows[homeRow][dice.Between(0, size - 1)] = piece;
    if (!LayCoins(rows, moves, quietMove, dice) || !UsesTheBoard(rows)) return std::nullopt;

    const std::string fen = FenOf(rows);
    if (!SolveCoins(fen, moves - 1).firstMoves.empty()) return std::nullopt;
    const CoinSolution solution = SolveCoins(fen, moves);
    // The walk is no proof of a solution, since a coin laid later may lie in the path of an
    // earlier move.
    if (solution.firstMoves.empty() || solution.firstMoves.size() > 2) return std::nullopt;
    if (moves > 3 && !WallsMatter(rows, moves, solution)) return std::nullopt;

    // The logarithm is never of zero here, as a winning route exists. Luck of one in eight adds
    // 330 points.
    const double points =
        60 + 150 * moves + 35 * size - 110 * std::log2(solution.luck) + (piece == 'N' ? 200 : 0);
    // The reply list below gets one entry for each of these moves, so the two lists stay the same
    // length.
    const std::vector<std::string> legal = ChessUtils::Generator(fen).Generate();
    return PuzzleConfig{
        .strMode = "CoinPickup",
        .strStartFen = fen,
        .elo = std::to_string(ToRating(points)),
        .intMoves = moves,
        .objText = "Collect All the Coins",
        .legalMoves = fmt::to_string(fmt::join(legal, ",")),
        .winMoves = fmt::to_string(fmt::join(solution.firstMoves, ",")),
        .aiMoves = fmt::to_string(fmt::join(std::vector(legal.size(), ChessUtils::kNoMove), ",")),
    };
}

}  // namespace torvik::puzzles
