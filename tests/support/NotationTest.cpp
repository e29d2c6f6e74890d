/*
 * Pins down the text forms of boards and moves, and the move lists built from them. The helpers
 * turn squares into indices and back and apply a move to a position, while Generator parses a
 * position and lists its moves in a fixed order. Bad input to either is refused with
 * NotationError.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/Text.h"
#include "support/notation/ChessUtils.h"
#include "support/notation/Generator.h"

namespace torvik::ChessUtils {
namespace {

using testing::ElementsAre;

TEST(Notation, RunsOfUpToTwelveExpandAndCompress) {
    const std::string fen = "p11/12/10Xc/1R9x w - - 10 12";
    EXPECT_EQ(FillFen(fen), "p.........../............/..........Xc/.R.........x w - - 10 12");
    EXPECT_EQ(UndoFillFen(FillFen(fen)), fen);
}

TEST(Notation, SquaresMayHaveTwoDigitRanks) {
    EXPECT_EQ(IdxToMove(0, 0, 11, 11, 12), "a12l1");
    // Rows count from the top and ranks from the bottom, so rank 10 of 12 is row 12 - 10 = 2.
    EXPECT_THAT(PosToIdx("a10", 12), ElementsAre(2, 0));
    EXPECT_THAT(MoveToIdx("b12c11q", 12), ElementsAre(0, 1, 1, 2));
}

TEST(Notation, AMoveLiftsWhatIsOnItsSquare) {
    const std::string fen = "2k/P2/RcK w - - 0 1";
    EXPECT_EQ(UpdateFenOnMove(fen, "a1b1", true), "2k/P2/1RK b - - 0 1");
    EXPECT_EQ(UpdateFenOnMove(fen, "a2a3q", false), "P1k/3/RcK w - - 0 1");
    // A move onto its own square must not erase the piece, yet the turn still passes to b.
    EXPECT_EQ(UpdateFenOnMove(fen, "c1c1", true), "2k/P2/RcK b - - 0 1");
    for (const char* nothing : {"", "(none)", "no_move"}) EXPECT_EQ(UpdateFenOnMove(fen, nothing, true), fen);
}

TEST(Notation, BadPositionsAndMovesAreRefused) {
    for (const char* fen :
         {"", " w -", "3/2/3", "3/3/", "2z/3", "20/2", "12p", "99", "1/1/1/1/1/1/1/1/1/1/1/1/1"}) {
        EXPECT_THROW(Generator{fen}, NotationError) << fen;
    }
    for (const char* move :
         {"a", "a1", "a1b", "a0a1", "a1a4", "a1d1", "m1a1", "A1a2", "11a2", "a1a99999999999"}) {
        EXPECT_THROW(UpdateFenOnMove("3/3/R2 w -", move, true), NotationError) << move;
    }
}

TEST(Generator, ListsMovesPieceByPieceAndDirectionByDirection) {
    // The order is part of what is expected: the queen on b2 lists its four diagonals first, then
    // up, down, left and right.
    const std::pair<const char*, const char*> cases[] = {
        {"8/8/8/8/8/8/8/8 w - - 0 1", ""},
        {"3/1p1/K2", "a1b2 a1a2 a1b1"},
        {"4/4/1Q2/4 w -", "b2a3 b2c3 b2d4 b2a1 b2c1 b2b3 b2b4 b2b1 b2a2 b2c2 b2d2"},
        {"1X2/CRx1/1c2/4 w -", "b3b2 b3c3"},
        {"1c1C1/5/2N2 w -", "c1b3 c1a2 c1e2"},
        {"2k/3/B1R w -", "a1b2 a1c3 c1c2 c1c3 c1b1"},
        {"P2/c1c/1P1 w -", "b1b2 b1c2 b1a2"},
        {"1c1/1P1 w -", ""},
        {"1p1/x1C/p1R b -", "b3b2 b3c2"},
    };
    for (const auto& [fen, moves] : cases) {
        EXPECT_EQ(fmt::to_string(fmt::join(Generator(fen).Generate(), " ")), moves) << fen;
    }
}

TEST(Text, TrimKnowsUnicodeSpacesAndKeepsOtherBytes) {
    // In UTF-8 the last letter ends in the byte A0, so trimming byte by byte would cut it in half.
    EXPECT_EQ(text::Trim("\u00A0\t caf\u00E0 \u3000"), "caf\u00E0");
    EXPECT_EQ(text::Trim("a \xA0"), "a \xA0");
    EXPECT_EQ(text::Trim(" \r\n"), "");
}

}  // namespace
}  // namespace torvik::ChessUtils
