/*
 * Checks the board's data model without starting the engine: moves go from text to grid points and
 * back, letters become pieces, and a server reply becomes a position. Grid points count files from
 * the left and rows from the top, both from zero, so the row is the board's height minus the rank.
 * Text that doesn't fit the board ends in a NotationError.
 */
#include <gmock/gmock.h>

#include "match/board/ChessPieces.h"
#include "match/board/MatchState.h"
#include "support/Json.h"
#include "support/notation/ChessUtils.h"

namespace torvik {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(ChessMove, ReadsTextIntoGridPoints) {
    ChessMove move;
    move.InitialiseFromLAN("e7e8q", 8, 8);
    // The file e is 4, and rank 7 on a board of eight rows gives 8 - 7 = 1.
    EXPECT_EQ(move.v2FromSquareInFormalCoordinates, (GridPoint{4, 1}));
    EXPECT_EQ(move.v2ToSquareInFormalCoordinates, (GridPoint{4, 0}));
    EXPECT_TRUE(move.boolIsPromotionHappening);

    // Ranks may have two digits, so the text can't be cut at fixed places: l12 is (11, 0) and a10
    // is (0, 2).
    move.InitialiseFromLAN("l12a10", 12, 12);
    EXPECT_EQ(move.v2FromSquareInFormalCoordinates, (GridPoint{11, 0}));
    EXPECT_EQ(move.v2ToSquareInFormalCoordinates, (GridPoint{0, 2}));
    EXPECT_FALSE(move.boolIsPromotionHappening);
}

TEST(ChessMove, WritesGridPointsAsSeenFromEitherSide) {
    ChessMove move;
    move.InitializeFromCoordinates(0, 9, 4, 0, false, 5, 10);
    EXPECT_EQ(move.strMove(), "a1e10");
    // The flag turns the board around: on 5 by 10, (0, 9) becomes (4, 0), which is e10, and (4, 0)
    // becomes (0, 9), which is a1.
    move.InitializeFromCoordinates(0, 9, 4, 0, true, 5, 10);
    EXPECT_EQ(move.strMove(), "e10a1");
    // Twelve files run from 0 to 11, so 12 is one too far.
    EXPECT_THROW(move.InitializeFromCoordinates(0, 0, 12, 0, false, 12, 12), NotationError);
}

TEST(ChessMove, SaysWhatIsWrongWithAText) {
    const std::pair<const char*, const char*> cases[] = {
        {"e2e", "Length is too small"}, {"a10b", "off the board"}, {"a1 b", "under 2 characters"},
        {"m1a1", "up to 12 Files"},     {"e7e8z", "piece = z"},    {"e2e?", "not a rank"},
        {"e2e9", "off the board"},      {"e2i2", "off the board"}, {"e2  ", "lacks a square"},
    };
    for (const auto& [text, error] : cases) {
        EXPECT_THAT([&] { ChessMove().InitialiseFromLAN(text, 8, 8); },
                    ThrowsMessage<NotationError>(HasSubstr(error)));
    }
}

TEST(ChessPieces, LettersAndSidesAgreeWithTheNames) {
    using namespace OndrixUtils;
    EXPECT_EQ(ChessPiecesCharsToEnums('r'), ChessPieces::Rook_B);
    EXPECT_EQ(ChessPiecesEnumToChars(ChessPieces::BLOCKER_W), 'X');
    EXPECT_EQ(ChessPiecesSide(ChessPieces::Rook_W), 'w');
    EXPECT_EQ(ChessPiecesSide(ChessPieces::Coin_B), 'b');
    EXPECT_EQ(FenAlphaPieceToEnum('?'), ChessPieces::Empty);
    // An unknown letter is read as an empty square, but an empty square belongs to no side.
    EXPECT_THROW(ChessPiecesSide(ChessPieces::Empty), NotationError);
}

TEST(MatchState, DerivesTheBoardFromAServerReply) {
    auto state = ParseJson(R"({"strSimpleFen": "9c/R9 w KQ", "listLegalMovesLAN": ["a1j1", "", "a1a2"],
                               "intBoardWidth": 3, "strAIMoveMade": null})")
                     .get<MatchState>();
    // The position decides the size: nine blanks and a coin make a width of 10, and two rows a
    // height of 2, whatever width the reply gave. The blank move is dropped, which leaves two.
    state.DigestFreshData();
    EXPECT_EQ(state.strPieceFen, ".........cR.........");
    EXPECT_EQ(std::pair(state.intBoardWidth, state.intBoardHeight), std::pair(10, 2));
    EXPECT_EQ(state.strCurrentTurn + state.strCastlingRights, "wKQ");
    ASSERT_EQ(state.listCMLegalMoves.size(), 2u);
    EXPECT_EQ(state.listCMLegalMoves[0].v2ToSquareInFormalCoordinates, (GridPoint{9, 1}));
}

TEST(MatchState, RefusesABadPosition) {
    // In turn: nothing at all, a missing castling field, rows of unequal width, a row of no
    // squares, and a letter that is no piece.
    for (const char* fen : {"", "2/2 w", "2/3 w -", "00 w -", "z1/2 w -"}) {
        EXPECT_THROW(MatchState{.strSimpleFen = fen}.DigestFreshData(), NotationError) << fen;
    }
}

}  // namespace
}  // namespace torvik
