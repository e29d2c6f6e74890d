/*
 * Checks the puzzle tools on small positions whose answers can be worked out by hand. For mates
 * the path is a full circle: a line is found from a FEN, written as lists, read back as a
 * StoredMate and audited. The remaining tests rate such lines, solve coin boards and compare the
 * draws of two pools.
 */
#include <gmock/gmock.h>

#include "support/Json.h"
#include "tools/puzzles/CoinSolver.h"
#include "tools/puzzles/Difficulty.h"
#include "tools/puzzles/MateAudit.h"
#include "tools/puzzles/MateWriter.h"
#include "tools/puzzles/Pool.h"

namespace torvik::puzzles {
namespace {

using chess::Move;

// White checks on d8, the rook on e7 can only step in on e8, and taking it there is mate. The
// moves named in the tests below belong to this line or depart from it.
constexpr const char* kMateInTwo = "6k1/4rppp/8/8/8/8/5PPP/3R2K1 w - - 0 1";

// Throws when the position yields no line, so a mistyped FEN ends the test at once.
MateLine LineOf(std::string_view fen) {
    return FindMateLine(chess::Position::FromFen(fen)).value();
}

// An empty text means that neither audit objects. Sequences are audited only when the start
// passes, so the first fault hides later ones.
std::string FaultOf(const StoredMate& mate) {
    const std::optional<Fault> fault = AuditStart(mate);
    return fault ? fault->what : AuditSequences(mate).value_or(Fault{}).what;
}

// The move must stand in the list, because the search result is dereferenced as it is.
StoredMove& Entry(StoredMate& mate, std::string_view move) {
    return *std::ranges::find(mate.list, Move::FromText(move), &StoredMove::move);
}

TEST(MateAudit, CatchesEachWayThatListsCanLie) {
    const StoredMate truthful = StoredMate::From(WriteMate(LineOf(kMateInTwo)).value());
    ASSERT_EQ(FaultOf(truthful), "");

    // Each entry spoils one detail and names the fault it must cause. For example, once the reply
    // to h2h3 sends the rook from e7 to a7, d1d8 is mate at once, so lists that do not accept it
    // refuse a mate.
    const std::pair<std::string, void (*)(StoredMate&)> lies[] = {
        {"the accepted moves are not the legal ones",
         [](auto& mate) { Entry(mate, "h2h3").move = Move::FromText("h2h5"); }},
        {"a reply is not legal", [](auto& mate) { Entry(mate, "h2h3").reply.reset(); }},
        {"a reply is not legal", [](auto& mate) { Entry(mate, "d1d8").reply = Move::FromText("h7h6"); }},
        {"a sequence wins without mate", [](auto& mate) { Entry(mate, "d8c8").wins = true; }},
        {"an illegal sequence wins",
         [](auto& mate) { mate.list.push_back({Move::FromText("d8g8"), {}, true}); }},
        {"a mate is refused", [](auto& mate) { Entry(mate, "d8e8").wins = false; }},
        {"a mate is refused", [](auto& mate) { Entry(mate, "h2h3").reply = Move::FromText("e7a7"); }},
        {"there is a shorter mate", [](auto& mate) { mate.length = 3; }},
        {"there is not exactly one key", [](auto& mate) { mate.length = 1; }},
    };
    for (const auto& [fault, spoil] : lies) {
        // A new copy for every lie, so that faults do not pile up and hide each other.
        StoredMate mate = truthful;
        spoil(mate);
        EXPECT_EQ(FaultOf(mate), fault);
    }
}

TEST(MateLine, AMirroredMateIsTheSameMateOnTheOtherWing) {
    const MateLine line = LineOf(kMateInTwo);
    EXPECT_TRUE(line.IsBlockChain());
    const MateLine mirrored = line.Mirrored();
    EXPECT_EQ(mirrored.start.Fen(), "1k6/pppr4/8/8/8/8/PPP5/1K2R3 w - - 0 1");
    EXPECT_THAT(mirrored.moves, testing::ElementsAre(Move::FromText("e1e8"), Move::FromText("e8d8")));
    EXPECT_THAT(mirrored.replies, testing::ElementsAre(Move::FromText("d7d8")));
    // Found afresh, it has the same single line, and its lists pass the audit.
    EXPECT_EQ(LineOf(mirrored.start.Fen()).moves, mirrored.moves);
    EXPECT_EQ(FaultOf(StoredMate::From(WriteMate(mirrored).value())), "");
    EXPECT_EQ(Rate(mirrored), Rate(line));
}

TEST(MateWriter, GivesUpWhereNoListsCouldBeTrue) {
    // The pawn on b7 could promote on the first move, although the line itself mates with e1e8.
    // The line is built by hand so that the writer alone is tested, not the search.
    const MateLine withPromotionOnOffer{
        chess::Position::FromFen("6k1/1P3ppp/b7/8/8/8/5PPP/n3R1K1 w - - 0 1"), {Move::FromText("e1e8")}, {}};
    EXPECT_FALSE(WriteMate(withPromotionOnOffer));
    // The second rook would have to be accepted on d8 from the start.
    EXPECT_FALSE(FindMateLine(chess::Position::FromFen("r5k1/5ppp/r7/8/8/7P/3R1PP1/3R2K1 w - - 0 1")));
}

// The bare mate must get exactly the lowest rating. The other two need only lie above it and are
// not ranked against each other.
TEST(Difficulty, ABareBackRankMateIsTheEasiest) {
    const int backRank = Rate(LineOf("6k1/r4ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1"));
    EXPECT_EQ(backRank, kLowestRating);
    EXPECT_GT(Rate(LineOf("6k1/1p2rppp/p7/8/1n6/1P3N2/P4PPP/3R2K1 w - - 0 1")), backRank);
    EXPECT_GT(Rate(LineOf("r5rk/p5p1/7p/8/8/4Q2P/1B4PK/8 w - - 0 1")), backRank);
}

TEST(CoinSolver, FindsTheFirstMovesOfAllRoutesInTime) {
    const std::string fen = "c2c/4/1X2/R2c w - - 0 1";
    EXPECT_THAT(SolveCoins(fen, 3).firstMoves, testing::ElementsAre("a1a4", "a1d1"));
    EXPECT_THAT(SolveCoins(fen, 2).firstMoves, testing::IsEmpty());
    // A block on a3 closes the direct file to the coin on a4, so the rook goes round by b1 and b4.
    // Going by c1 or d1 takes three moves as well, hence Contains and not an exact list.
    EXPECT_THAT(SolveCoins("c3/X3/4/R3 w - - 0 1", 3).firstMoves, testing::Contains("a1b1"));
}

TEST(Pool, ASeedMakesTheSamePuzzlesOnAnyNumberOfThreads) {
    Pool alone(3, 4, 1);
    Pool together(3, 4, 2);
    // Compares the whole draw as JSON, so a difference in order counts too. The pools differ only
    // in their last argument.
    EXPECT_EQ(Json(alone.Draw(Mode::MateIn1, 1000)), Json(together.Draw(Mode::MateIn1, 1000)));
}

}  // namespace
}  // namespace torvik::puzzles
