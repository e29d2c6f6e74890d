/*
 * Plays random games from several starting positions and compares the legal moves at each step
 * with Stockfish's, then tries the mate search on small positions with a known outcome. Questions
 * are gathered first and asked in one call, so questions, positions and answers share one index.
 */
#include <gmock/gmock.h>

#include <random>

#include "backend/chess/LegalMoves.h"
#include "backend/chess/Search.h"
#include "tests/backend/Stockfish.h"

namespace torvik::chess {
namespace {

std::set<std::string> Texts(const std::vector<Move>& moves) {
    std::set<std::string> texts;
    for (const Move move : moves) texts.insert(move.Text());
    return texts;
}

TEST(Chess, RandomGamesAgreeWithStockfishAtEveryMove) {
    const std::string starts[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "r3k2r/1P3ppp/2n5/3pP3/1b4B1/2N5/P1PP2p1/R3K2R w KQkq d6 0 1",
        "r3k2r/8/5n2/8/8/2B5/8/R3K2R b KQkq - 0 1",
        "4k3/8/8/K2pP2r/8/8/8/8 w - d6 0 1",
        "4k3/pp1p1p1p/8/2P1P1P1/1p1p1p2/8/P1P1P1PP/4K3 w - - 0 1",
    };
    std::mt19937 random(1);
    std::vector<std::string> questions;
    std::vector<Position> positions;
    for (int game = 0; game < 60; ++game) {
        std::string history = starts[game % std::size(starts)];
        Position position = Position::FromFen(history);
        history += " moves";
        for (int ply = 0; ply < 50; ++ply) {
            questions.push_back(history);
            positions.push_back(position);
            const std::vector<Move> moves = LegalMoves(position);
            // The position is already stored, so a mate or stalemate is compared too, as an empty
            // set.
            if (moves.empty()) break;
            // Special moves are rare by chance, and are where the faults hide.
            const auto special =
                std::ranges::find_if(moves, [&](Move move) { return position.IsSpecial(move); });
            const Move move =
                special != moves.end() && random() % 3 == 0 ? *special : moves[random() % moves.size()];
            history += " " + move.Text();
            // Going through FEN text tests Fen and FromFen as well: a lost castling right would
            // show against the engine, which follows the moves from the start.
            position = Position::FromFen(position.After(move).Fen());
        }
    }
    const auto answers = StockfishMoves(questions);
    for (std::size_t index = 0; index < questions.size(); ++index) {
        ASSERT_EQ(Texts(LegalMoves(positions[index])), answers[index]) << questions[index];
    }
}

TEST(Chess, AMateMustBeForcedAndAStalemateIsNone) {
    const Position ladder = Position::FromFen("7k/8/8/8/8/8/R7/1R4K1 w - - 0 1");
    EXPECT_FALSE(CanMate(ladder, 1));
    EXPECT_THAT(Texts(MatingKeys(ladder, 2)), testing::ElementsAre("a2a7", "b1b7"));

    const Position cornered = Position::FromFen("7k/5K2/8/8/8/8/8/1Q6 w - - 0 1");
    // The queen on h1 mates at once, within the limit of two. On g6 she takes every square from
    // the king without giving check, which is stalemate.
    EXPECT_TRUE(ForcesMate(cornered, Move::FromText("b1h1"), 2));
    EXPECT_FALSE(ForcesMate(cornered, Move::FromText("b1g6"), 2));
}

TEST(Chess, TheDefenceSeesAMateBehindABait) {
    const Position position = Position::FromFen("3r2k1/5ppp/8/8/3N4/7P/5PP1/4R1K1 b - - 0 1");
    // Taking the knight ranks first but leaves the back rank, where the rook then mates on e8.
    ASSERT_EQ(RankedMoves(position).front().Text(), "d8d4");
    EXPECT_FALSE(CanMate(position.After(*BestDefence(position)), 2));
}

}  // namespace
}  // namespace torvik::chess
