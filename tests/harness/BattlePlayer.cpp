/*
 * Plays a battle by reading the puzzle's state, having the solver pick a move and posting the drag
 * for it to the driver. PlayBattle repeats PlayPuzzle until DI holds no match manager, and the
 * waits between moves run frames until a condition holds or patience ends. The match is looked up
 * through DI at each use and dereferenced unchecked, so Match needs a battle that is under way.
 */
#include "tests/harness/BattlePlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/DI.h"
#include "engine/scene/Screen.h"
#include "match/battle/TorvikMatchManager.h"
#include "match/rules/Solution.h"
#include "match/view/BoardView.h"
#include "support/notation/ChessUtils.h"

namespace torvik::harness {
namespace {

constexpr double kPatience = 120;

Vec2 PixelAt(GridPoint point) {
    return Screen::WorldToPixels().Apply(BattlePlayer::Match().Board().CenterOf(point));
}

// Takes the first move whose outcome within the moves left is the one asked for. When a wrong move
// is wanted but all of them win, the first move is played anyway; with no move at all, or no
// winning one when that is wanted, it throws.
std::string ChooseMove(const PuzzleGame& game, bool toWin) {
    const std::string& fen = game.State().value().strSimpleFen;
    Solver solver(game.GetPuzzle());
    const std::vector<std::string> moves = solver.MovesIn(fen);
    const auto fits = [&](const std::string& move) {
        return solver.LeadsToAWin(fen, move, game.MovesLeft()) == toWin;
    };
    if (const auto found = std::ranges::find_if(moves, fits); found != moves.end()) return *found;
    if (toWin || moves.empty())
        throw std::runtime_error("No move solves " + game.GetPuzzle().name + " from " + fen);
    return moves.front();
}

}  // namespace

TorvikMatchManager& BattlePlayer::Match() {
    return *DI::di().torvikMatchManager;
}

Vec2 BattlePlayer::PixelOf(std::string_view square) {
    // Rows come first from ChessUtils, but a GridPoint takes the column first, hence the swap here
    // and in Move.
    const auto [row, column] = ChessUtils::PosToIdx(square, Match().Game().State().value().intBoardHeight);
    return PixelAt({column, row});
}

void BattlePlayer::PlayBattle(const std::vector<Answer>& answers) {
    WaitForTurn();
    // The index stops at the last answer: given Right and Wrong, puzzles 0, 1 and 2 get Right,
    // Wrong and Wrong. An empty list throws at the first puzzle.
    for (std::size_t i = 0; DI::di().torvikMatchManager; ++i)
        PlayPuzzle(answers.at(std::min(i, answers.size() - 1)));
}

void BattlePlayer::PlayPuzzle(Answer answer) {
    WaitForTurn();
    if (answer == Answer::Right) Solve();
    if (answer == Answer::Wrong) AnswerWrongly();
    WaitForNextPuzzle();
}

void BattlePlayer::Solve() {
    for (bool isSolved = false; !isSolved;) {
        WaitForTurn();
        const PuzzleGame& game = Match().Game();
        const std::string move = ChooseMove(game, true);
        // Asked before the move is made, while the state is still the one it was chosen for: a
        // move that wins with one move left is the last.
        isSolved = Solver(game.GetPuzzle()).LeadsToAWin(game.State()->strSimpleFen, move, 1);
        Move(move);
    }
}

void BattlePlayer::AnswerWrongly() {
    WaitForTurn();
    while (Match().CanPlayerMove()) {
        Move(ChooseMove(Match().Game(), false));
        if (Match().Game().MovesLeft() == 0) return;
        WaitUntil([] { return Match().CanPlayerMove() || IsGameOver(Match().phCurrentPhase()); }, "a reply");
    }
}

void BattlePlayer::Move(std::string_view move) {
    WaitForTurn();
    const auto squares = ChessUtils::MoveToIdx(move, Match().Game().State()->intBoardHeight);
    const Input::Event gesture[] = {Input::PointerDown{PixelAt({squares[1], squares[0]})},
                                    Input::PointerMove{PixelAt({squares[3], squares[2]})},
                                    Input::PointerUp{}};
    // A frame runs after each event, so press, drag and release reach the game in separate frames.
    for (const Input::Event& event : gesture) {
        driver_.Post(event);
        Step();
    }
}

void BattlePlayer::WaitForTurn() {
    WaitUntil([] { return DI::di().torvikMatchManager && Match().CanPlayerMove(); }, "the player's turn");
}

void BattlePlayer::WaitForNextPuzzle() {
    // Read on entry, so call this while the answered puzzle is still the current one and the
    // battle exists.
    const int current = Match().intTotalQuestionsPlayed();
    WaitUntil(
        [current] {
            if (!DI::di().torvikMatchManager) return true;
            const int index = Match().intTotalQuestionsPlayed();
            // After the last of 3 puzzles the count goes from 2 to 3, which is no next puzzle, so
            // the wait goes on until the manager is gone.
            return index != current && index < Match().totalPuzzlesCount();
        },
        "the next puzzle");
}

void BattlePlayer::Step() {
    step ? step() : driver_.Step(Driver::kFrameSeconds);
}

void BattlePlayer::WaitUntil(const std::function<bool()>& holds, std::string_view what) {
    // The condition is asked before the first frame, so one that already holds costs none. Each
    // call of Step counts as one frame, whatever a custom `step` does.
    for (double waited = 0; !holds(); waited += Driver::kFrameSeconds) {
        if (waited > kPatience) throw std::runtime_error(fmt::format("The battle never came to {}", what));
        Step();
    }
}

}  // namespace torvik::harness
