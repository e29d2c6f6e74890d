/*
 * Decides how a stopped game ended and pairs the phase with a reason for the log. Running out of
 * moves is settled first; otherwise a coin board is judged by its coins and moves, and a mate by
 * the result text in its match state. The judges throw when the game they are given could still go
 * on, so a wrong call shows up at once instead of ending the puzzle.
 */
#include "match/rules/PuzzleEnding.h"

#include <stdexcept>

#include "match/rules/PuzzleGame.h"
#include "support/Log.h"

namespace torvik {
namespace {

using enum TorvikMatchPhase;

struct MateResult {
    std::string_view result;
    TorvikMatchPhase phase;
    std::string_view logLine;
};

// Results are written from White's side, and the player is White: PuzzleGame::Start accepts no
// other side to move. "1-0" is therefore the player's win.
constexpr MateResult kMateResults[] = {{"1-0", F_QuestionOverWon, "GAMEOVER: White won >>"},
                                       {"0-1", F_QuestionOverLost, "GAMEOVER: Black won >>"},
                                       {"1/2-1/2", F_QuestionOverDraw, "GAMEOVER: Game draw >>"}};

PuzzleEnding JudgeCoins(const PuzzleGame& game) {
    // Coins are tested before moves, so taking the last needed coin with the last move wins.
    if (game.IsAllCoinsCollected())
        return {F_QuestionOverWon, "ExecuteQuestionComplete :: CoinsCollect :: WIN :: No coins Left"};
    if (game.MovesLeft() <= 0)
        return {F_QuestionOverLost, "ExecuteQuestionComplete :: CoinsCollect :: LOSE :: No Move left"};
    // Coins, moves and legal moves all remain, so nothing has ended the game.
    if (game.HasLegalMoves())
        throw std::runtime_error("ERROR: ExecuteQuestionComplete :: CoinsCollect :: but for wrong reason.");
    return {F_QuestionOverLost, "ExecuteQuestionComplete :: CoinsCollect :: LOSE :: No Legal Move left"};
}

PuzzleEnding JudgeMate(const MatchState& state) {
    if (!state.boolIsGameOver) {
        throw std::runtime_error(
            "ERROR: We are in DoGameOver while the mcCurrentMatchState says that the game isn't over. "
            "Something has gone wrong there.");
    }
    // The flag and the result are separate fields and both must say that the game is over; "*"
    // marks a game in progress.
    if (state.strGameResultWhite == "*") {
        throw std::runtime_error(
            "ERROR: We're in ExecuteQuestionComplete() but the mcCurrentMatchState.strGameResultWhite "
            "insists the game isn't yet over");
    }
    for (const auto& [result, phase, logLine] : kMateResults) {
        if (result != state.strGameResultWhite) continue;
        Log::Info(logLine);
        return {phase, "ExecuteQuestionComplete :: default"};
    }
    throw std::runtime_error("ERROR: An unrecognised game outcome value has been reported: " +
                             state.strGameResultWhite);
}

}  // namespace

PuzzleEnding JudgePuzzle(const PuzzleGame& game, bool boolPuzzleGameOverFromMovesDepletion) {
    // The flag is taken at its word, without a look at the coins or the result, so it must not be
    // set for a puzzle that was solved.
    if (boolPuzzleGameOverFromMovesDepletion)
        return {F_QuestionOverLost, "ExecuteQuestionComplete :: Moves depletion"};
    // For a mate, value() throws if the game was never started.
    return game.GetPuzzle().IsCoinsCollect() ? JudgeCoins(game) : JudgeMate(game.State().value());
}

}  // namespace torvik
