/*
 * Reads a puzzle from its script node, opens a mocked game on it and then judges it by kind. A
 * mate has its stored lists audited and its solution played out to a white win; a coin puzzle has
 * its lists compared with the digested board state and with the solver's answer. Failures carry
 * the node's name through the trace.
 */
#include "tests/content/PuzzleChecks.h"

#include <gmock/gmock.h>

#include "core/MatchWideState.h"
#include "match/journey/script/JourneyKeys.h"
#include "match/journey/script/PropertyCollection.h"
#include "match/rules/Mocker.h"
#include "support/Log.h"
#include "tools/puzzles/CoinSolver.h"
#include "tools/puzzles/MateAudit.h"

namespace torvik {
namespace {

using namespace JourneyKeys;

// Takes the state by value, since the solution is played on it move by move and the caller's copy
// should stay at the start.
void ExpectTruthfulMate(const PropertyCollection& node, const Puzzle& puzzle, MatchState state) {
    EXPECT_EQ(node.Text(strMode), fmt::format("MateIn{}", puzzle.moves));
    const auto mate = puzzles::StoredMate::From({.strStartFen = puzzle.startFen,
                                                 .intMoves = puzzle.moves,
                                                 .legalMoves = node.Text(strLegalMovesLAN),
                                                 .winMoves = node.Text(strCSVWinningMoveLAN),
                                                 .aiMoves = node.Text(strCSVAIResponseMoves)});
    // Both audits run before the loop begins, so a fault in the start does not hide one in the
    // sequences.
    for (const auto& fault : {AuditStart(mate), AuditSequences(mate)}) EXPECT_FALSE(fault) << fault->what;

    // Hints rely on the legal list beginning with the solution.
    for (int ply = 0; ply < puzzle.moves; ++ply) {
        // The game must still be open before each move. With three moves, an end after the second
        // stops the helper here, and only the third may bring the result below.
        ASSERT_FALSE(state.boolIsGameOver);
        state = Mocker::MockerModifyStateOnBotMove(puzzle, state, puzzle.legalMoves.at(ply));
    }
    EXPECT_EQ(state.strGameResultWhite, "1-0");
}

void ExpectTruthfulCoins(const Puzzle& puzzle, const MatchState& state) {
    EXPECT_GE(std::min(state.intBoardWidth, state.intBoardHeight), 4);
    EXPECT_LE(puzzle.moves, 6);
    EXPECT_THAT(state.strPieceFen, testing::MatchesRegex("[.cXKQRBN]*"));
    EXPECT_EQ(puzzle.legalMoves, state.listLegalMovesLAN);
    // Solves the board afresh within the puzzle's own move count, so a winning move that is
    // missing from the node fails just as a false one does.
    EXPECT_EQ(puzzle.winningMoves, puzzles::SolveCoins(puzzle.startFen, puzzle.moves).firstMoves);
}

}  // namespace

void ExpectTruthful(const PropertyCollection& node) {
    SCOPED_TRACE(node.NodeName());
    Log::SetFilter(Log::Level::Warning);
    const Puzzle puzzle = Puzzle::Read(node, OndrixUtils::MatchModes::BotPVPMatch);
    MatchState state = Mocker::GetMockerNewGame(puzzle, "");
    state.DigestFreshData();
    EXPECT_EQ(state.strCurrentTurn, "w");
    if (puzzle.IsCoinsCollect()) {
        ExpectTruthfulCoins(puzzle, state);
    } else {
        ExpectTruthfulMate(node, puzzle, state);
    }
}

}  // namespace torvik
