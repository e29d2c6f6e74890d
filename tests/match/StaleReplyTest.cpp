/*
 * Plays stored puzzles through the mock server's state functions to see what becomes of stored
 * moves once the board has changed under them. Replies and legal moves are fixed lists, so either
 * can name a move that the current position no longer allows.
 */
#include <gmock/gmock.h>

#include "match/rules/Mocker.h"

namespace torvik {
namespace {

TEST(Mocker, AReplyWhosePieceHasMovedIsNotPlayed) {
    const Puzzle puzzle{.startFen = "6k1/8/8/8/8/8/8/RQ4K1 w - - 0 1",
                        .moves = 2,
                        .legalMoves = {"b1b7", "a1a2"},
                        .replies = {"g8f8", "g8f8"}};
    MatchState state = Mocker::GetMockerNewGame(puzzle, "");
    // The first move brings the reply g8f8. The second has the same reply, but g8 is empty by
    // then, so "(none)" is recorded and the king stays on f8.
    for (const std::string& move : puzzle.legalMoves)
        state = Mocker::MockerModifyStateOnBotMove(puzzle, state, move);

    EXPECT_THAT(state.strSimpleFen, testing::StartsWith("5k2/1Q6/")) << "black's king stays on the board";
    EXPECT_EQ(state.strAIMoveMade, "(none)");
    EXPECT_EQ(state.strGameResultWhite, "0-1");
}

TEST(Mocker, AfterAWrongMoveNoPieceMayLandOnItsOwnSide) {
    const Puzzle puzzle{.startFen = "6k1/8/8/8/2Q5/8/8/6K1 w - - 0 1",
                        .moves = 2,
                        .legalMoves = {"c4c8", "g1f1", "c4f1", "c4c5"},
                        .replies = {"g8h7", "g8h7", "g8h7", "g8h7"}};
    // After g1f1 the king stands on f1, which is where the stored c4f1 would land. That move has
    // to go, while the other three stay in their order.
    MatchState state =
        Mocker::MockerModifyStateOnBotMove(puzzle, Mocker::GetMockerNewGame(puzzle, ""), "g1f1");
    state.DigestFreshData();

    std::vector<std::string> offered;
    for (const ChessMove& move : state.listCMLegalMoves) offered.push_back(move.strMove());
    EXPECT_THAT(offered, testing::ElementsAre("c4c8", "g1f1", "c4c5"))
        << "the queen may not take its own king";
}

}  // namespace
}  // namespace torvik
