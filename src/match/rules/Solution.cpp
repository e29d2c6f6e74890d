/*
 * Finds winning moves by search and uses them to show a player where a puzzle went wrong.
 * LeadsToAWin and FindWinningMove call each other, one move fewer each time, and draw on one
 * budget per Solver; WinningLine plays the moves found, with the stored replies. ReviewOf follows
 * the player's moves while a win stays in reach, then records the better move, its position and
 * both lines from there.
 */
#include "match/rules/Solution.h"

#include <algorithm>
#include <cctype>

#include "match/rules/PuzzleGame.h"
#include "support/notation/ChessUtils.h"
#include "support/notation/Generator.h"

namespace torvik {
namespace {

// Keeps the search within a frame or so on any board.
constexpr int kReviewBudget = 4000;

int CoinsToCollect(const Puzzle& puzzle, std::string_view fen) {
    const auto isCoin = [](char letter) { return letter == 'c' || letter == 'C'; };
    // Only the board field counts: later FEN fields can hold a "c" too, as in an en passant square
    // "c3". Zero or less means that the goal is reached.
    const auto coins = std::ranges::count_if(fen.substr(0, fen.find(' ')), isCoin);
    return static_cast<int>(coins) - puzzle.remainCoinsToWin;
}

// The winning list of a longer mate holds its last move, which cannot be made in the start position.
std::string KeyMove(const Puzzle& puzzle, Solver& solver) {
    const bool listsFirstMoves = puzzle.IsCoinsCollect() || puzzle.moves == 1;
    const std::string listed = PickWinningMove(puzzle.winningMoves);
    if (listsFirstMoves && !listed.empty()) return listed;
    const std::string found = solver.FindWinningMove(puzzle.startFen, puzzle.moves);
    // An empty search result may just mean a spent budget, so the listed move is still used then.
    return found.empty() ? listed : found;
}

// The player's moves from `first` on, each but the last followed by the board's stored reply to it.
std::vector<std::string> PlayedLine(const Puzzle& puzzle, const std::vector<std::string>& moves,
                                    std::size_t first) {
    std::vector<std::string> line;
    for (std::size_t i = first; i < moves.size(); ++i) {
        line.push_back(moves[i]);
        if (puzzle.IsCoinsCollect() || i + 1 == moves.size()) continue;
        const std::string reply = puzzle.ReplyTo(moves[i]);
        if (ChessUtils::MeansNoMove(reply)) break;
        line.push_back(reply);
    }
    return line;
}

}  // namespace

std::vector<std::string> Solver::MovesIn(const std::string& fen) const {
    if (puzzle_.IsCoinsCollect()) return ChessUtils::Generator(fen).Generate();
    const std::vector<std::string> rows = ChessUtils::ReadRows(fen);
    std::vector<std::string> moves;
    // The stored list covers every turn, so only moves whose first square now holds an upper case,
    // white piece are kept. This is a rough filter: neither the path nor the target is checked.
    std::ranges::copy_if(puzzle_.legalMoves, std::back_inserter(moves), [&rows](const std::string& move) {
        if (move.empty()) return false;
        const auto squares = ChessUtils::MoveToIdx(move, static_cast<int>(rows.size()));
        return std::isupper(rows.at(squares[0]).at(squares[1])) != 0;
    });
    return moves;
}

bool Solver::LeadsToAWin(const std::string& fen, const std::string& move, int movesLeft) {
    // A spent budget answers false, so false means that no win was found, not that none exists.
    if (budget_ == 0) return false;
    --budget_;
    std::string next = ChessUtils::UpdateFenOnMove(fen, move, false);
    if (puzzle_.IsCoinsCollect()) {
        const int coins = CoinsToCollect(puzzle_, next);
        if (coins <= 0) return true;
        // A move takes one coin at most, and `movesLeft` still counts the move just made. With
        // three coins and `movesLeft` at 3, only two moves remain, so the branch is given up.
        if (coins >= movesLeft) return false;
    } else {
        // Tested before the reply, because a winning move needs none.
        if (puzzle_.IsWinningMove(move)) return true;
        const std::string reply = puzzle_.ReplyTo(move);
        if (movesLeft <= 1 || ChessUtils::MeansNoMove(reply)) return false;
        next = ChessUtils::UpdateFenOnMove(next, reply, false);
    }
    return !FindWinningMove(next, movesLeft - 1).empty();
}

std::string Solver::FindWinningMove(const std::string& fen, int movesLeft) {
    // The first win in list order is taken, which need not be the shortest.
    for (const std::string& move : MovesIn(fen)) {
        if (LeadsToAWin(fen, move, movesLeft)) return move;
    }
    return {};
}

std::vector<std::string> Solver::WinningLine(std::string fen, std::string move, int movesLeft) {
    std::vector<std::string> line;
    try {
        // The count drops before the next search, also after `continue`. Each search spends what
        // is left of the same budget, so the line can end early.
        for (; !move.empty() && movesLeft > 0; move = FindWinningMove(fen, --movesLeft)) {
            line.push_back(move);
            fen = ChessUtils::UpdateFenOnMove(fen, move, false);
            if (puzzle_.IsCoinsCollect()) {
                if (CoinsToCollect(puzzle_, fen) <= 0) break;
                continue;
            }
            const std::string reply = puzzle_.ReplyTo(move);
            if (puzzle_.IsWinningMove(move) || ChessUtils::MeansNoMove(reply)) break;
            line.push_back(reply);
            fen = ChessUtils::UpdateFenOnMove(fen, reply, false);
        }
    } catch (const NotationError&) {
        // A stored reply that does not fit the board: the line ends before it.
    }
    return line;
}

PerPuzzleStatsData ReviewOf(const PuzzleGame& game, bool isSelfCorrect, bool isOppCorrect) {
    const Puzzle& puzzle = game.GetPuzzle();
    const std::vector<std::string>& line = game.PlayerLine();
    const std::vector<std::string>& positions = game.fenHistory();
    Solver solver(puzzle, kReviewBudget);
    PerPuzzleStatsData record{.isSelfCorrect = isSelfCorrect,
                              .isOppCorrect = isOppCorrect,
                              .correctMove = KeyMove(puzzle, solver),
                              .fen = puzzle.startFen};

    std::size_t played = 0;
    // `played` counts the player's moves that kept a win in reach. The bound on positions
    // guarantees that an entry exists for after the move. A correct answer skips the walk and is
    // shown from the start.
    for (; !isSelfCorrect && played < line.size() && played + 1 < positions.size(); ++played) {
        const int movesLeft = puzzle.moves - static_cast<int>(played) - 1;
        // LeadsToAWin counts the move being tried, hence the added one: at the first of three
        // moves `movesLeft` is 2 and 3 is passed. The last move has no follow-up to recommend, so
        // it stops the walk.
        if (movesLeft == 0 || !solver.LeadsToAWin(positions[played], line[played], movesLeft + 1)) break;
        const std::string next = solver.FindWinningMove(positions[played + 1], movesLeft);
        if (next.empty()) break;
        // The recommendation and its position move on together, since the move is only right on
        // that board.
        record.correctMove = next;
        record.fen = positions[played + 1];
    }
    // This is the move at which the walk stopped; if every move passed, there is none to name.
    if (played < line.size()) record.playerMove = line[played];
    record.playerLine = PlayedLine(puzzle, line, played);
    // A new Solver brings a full budget, so the searches above cannot cut this line short. With
    // one of three moves passed, it gets two.
    record.correctLine = Solver(puzzle, kReviewBudget)
                             .WinningLine(*record.fen, record.correctMove.value_or(""),
                                          puzzle.moves - static_cast<int>(played));
    return record;
}

}  // namespace torvik
