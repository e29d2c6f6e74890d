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
    for (const std::string& move : puzzle.legalMoves)
        state = Mocker::MockerModifyStateOnBotMove(puzzle, state, move);

    EXPECT_THAT(state.strSimpleFen, testing::StartsWith("5k2/1Q6/")) << "black's king stays on the board";
    EXPECT_EQ(state.strAIMoveMade, "(none)");
    EXPECT_EQ(state.strGameResultWhite, "0-1");
}

}  // namespace
}  // namespace torvik
