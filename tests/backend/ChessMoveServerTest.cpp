/*
 * Plays moves against the chess server and checks its replies, on the full board and on small
 * boards with coins. A game is started from a FEN and then named by its uuidGameId in each move.
 * Refusals are thrown as ChessRequestError, with 400 for a bad request and 404 for an unknown
 * game.
 */
#include "backend/chess/ChessMoveServer.h"

#include <gmock/gmock.h>

#include "support/Json.h"

namespace torvik::backend {
namespace {

// White's rook goes to d8 with check, Black can only put a rook in between on e8, and taking it is
// mate, as the king is shut in by its own pawns.
constexpr const char* kMateInTwo = "6k1/4rppp/8/8/8/8/5PPP/3R2K1 w - - 0 1";

auto FailsWith(int status) {
    return testing::Throws<ChessRequestError>(testing::Field(&ChessRequestError::status, status));
}

struct ChessMoveServerTest : testing::Test {
    std::string Start(std::string_view fen) { return server.NewGame(fen)["uuidGameId"]; }

    // Room for two games, which the last test depends on.
    ChessMoveServer server{2};
};

TEST_F(ChessMoveServerTest, PlaysAMateInTwoToItsEnd) {
    const std::string game = Start(kMateInTwo);
    Json state = server.PlayABotMove(game, "d1d8");
    EXPECT_EQ(state["strAIMoveMade"], "e7e8");
    // Both moves are in it already: the half-move clock went from 0 to 2 and the move number from
    // 1 to 2.
    EXPECT_EQ(state["strSimpleFen"], "3Rr1k1/5ppp/8/8/8/8/5PPP/6K1 w - - 2 2");
    EXPECT_THAT(state["listLegalMovesLAN"], testing::Contains("d8e8"));
    EXPECT_EQ(state["boolIsGameOver"], false);

    state = server.PlayABotMove(game, "d8e8");
    EXPECT_EQ(state["strAIMoveMade"], "(none)");
    EXPECT_EQ(state["strGameResultWhite"], "1-0");
    EXPECT_EQ(state["boolIsGameOver"], true);
    // The finished game is still known, so this is a 400 and not a 404.
    EXPECT_THAT([&] { server.PlayABotMove(game, "g1f1"); }, FailsWith(400));
}

TEST_F(ChessMoveServerTest, ReportsEveryEnding) {
    // An asterisk means that the game goes on. The first is a stalemate. In the third, f2f4 opens
    // the second rank to Black's rook and the bot's reply is mate. On the small boards, taking the
    // last coin wins, and a pawn left without a move loses.
    const std::array<std::string, 3> cases[] = {
        {"7k/5K2/8/8/8/8/8/1Q6 w - -", "b1g6", "1/2-1/2"},
        {"4r1k1/5ppp/8/8/8/8/5PPP/R5K1 w - -", "a1a8", "*"},
        {"6k1/8/8/8/8/1q6/r4P2/7K w - -", "f2f4", "0-1"},
        {"c3/4/4/R2X w - -", "a1a4", "1-0"},
        {"cX1/1P1/3/P2 w - -", "a1a2", "*"},
        {"Xc/P1/2/2 w - -", "a3b4", "1-0"},
        {"1c/2/X1/2/P1 w - -", "a1a2", "0-1"},
    };
    for (const auto& [fen, move, result] : cases) {
        EXPECT_EQ(server.PlayABotMove(Start(fen), move)["strGameResultWhite"], result) << fen;
    }
}

TEST_F(ChessMoveServerTest, OnACoinBoardThePlayerMovesAgain) {
    const Json state = server.PlayABotMove(Start("c1c/1X1/R2 w - - 0 1"), "a1a3");
    EXPECT_EQ(state["strAIMoveMade"], "no_move");
    // The side to move and both counters stay as they were, since no opponent has a turn.
    EXPECT_EQ(state["strSimpleFen"], "R1c/1X1/3 w - - 0 1");
    EXPECT_THAT(state["listLegalMovesLAN"], testing::ElementsAre("a3a2", "a3a1", "a3b3", "a3c3"));
}

TEST_F(ChessMoveServerTest, RefusesBadRequestsAndKeepsTheGame) {
    // Among them are fields left out, kings side by side, a missing king, Black in check with
    // White to move, a pawn on the last rank, and a move number too large for 32 bits.
    for (const char* fen : {"", "c1/R1", "c2/R1 w -", "k1/1K w -", "8/8/8/8/8/8/8/K7 w -",
                            "k7/8/8/8/8/8/8/R3K3 w -", "k6P/8/8/8/8/8/8/4K3 w -", "k7/8/8/8/8/8/8/4K3 x -",
                            "k7/8/8/8/8/8/8/4K3 w - z9", "k7/8/8/8/8/8/8/4K3 w - - 0 99999999999"}) {
        EXPECT_THAT([&] { server.NewGame(fen); }, FailsWith(400)) << fen;
    }
    const std::string game = Start(kMateInTwo);
    for (const char* move : {"", "d1", "d1d9", "d1i1", "d1e2", "e7e1", "d1d8q", "d1d8k"}) {
        EXPECT_THAT([&] { server.PlayABotMove(game, move); }, FailsWith(400)) << move;
    }
    EXPECT_THAT([&] { server.PlayABotMove("dummy-game-id", "d1d8"); }, FailsWith(404));
    // The same move is still accepted, so none of the refused ones touched the position.
    EXPECT_EQ(server.PlayABotMove(game, "d1d8")["strAIMoveMade"], "e7e8");
}

TEST_F(ChessMoveServerTest, ForgetsTheOldestGameWhenFull) {
    const std::string oldest = Start(kMateInTwo);
    const std::string kept = Start(kMateInTwo);
    // A third game exceeds the room for two, so the one started first is dropped.
    Start(kMateInTwo);
    EXPECT_THAT([&] { server.PlayABotMove(oldest, "d1d8"); }, FailsWith(404));
    EXPECT_NO_THROW(server.PlayABotMove(kept, "d1d8"));
}

}  // namespace
}  // namespace torvik::backend
