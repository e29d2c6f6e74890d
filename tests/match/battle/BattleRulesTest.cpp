/*
 * Puts the rules of a match through tables of inputs and expected results, with no scene loaded. A
 * puzzle is built in place or read from a node of properties; Mocker makes the opening state and
 * then the state after each move and its stored reply, and PuzzleGame keeps those states so that a
 * game can be taken back, judged and reviewed. A turn has a fixed order: record the player's move,
 * work out the reply from the game's current state, then hand that reply to the game. The scoring
 * and stats tests are fed answers directly and play no game.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/protocol/BattleMessages.h"
#include "core/MatchWideState.h"
#include "core/results/MatchStatsData.h"
#include "engine/Engine.h"
#include "match/journey/script/PropertyCollection.h"
#include "match/rules/BattleLists.h"
#include "match/rules/Mocker.h"
#include "match/rules/PuzzleEnding.h"
#include "match/rules/PuzzleGame.h"
#include "match/rules/Scoreboard.h"
#include "match/rules/Solution.h"
#include "match/rules/TorvikMatchPhase.h"
#include "support/Json.h"
#include "tests/harness/Recorders.h"

namespace torvik {
namespace {

using enum TorvikMatchPhase;

TEST(Phases, FollowOneAnotherOnlyAsTheTableAllows) {
    // The step depends on both ends, not on the target alone: entering B asks for a game when
    // coming from A but is Plain when coming from X, and E2 asks for a reply from E1 and from X
    // but is refused from E2 itself.
    const std::tuple<TorvikMatchPhase, TorvikMatchPhase, PhaseStep> cases[] = {
        {A_PreMatchAnimations, B_PreMatchConnectingToBot, PhaseStep::RequestGame},
        {D_QuestionReadyWaitingForFirstMove, B_PreMatchConnectingToBot, PhaseStep::Refused},
        {D_QuestionReadyWaitingForFirstMove, E1_QuestionInProgressWaitingForPlayerMove, PhaseStep::Refused},
        {E1_QuestionInProgressWaitingForPlayerMove, E2_QuestionInProgressWaitingForAIMove,
         PhaseStep::RequestReply},
        {E2_QuestionInProgressWaitingForAIMove, E2_QuestionInProgressWaitingForAIMove, PhaseStep::Refused},
        {X_MatchPausedForAnimationToPlayOut, E2_QuestionInProgressWaitingForAIMove, PhaseStep::RequestReply},
        {X_MatchPausedForAnimationToPlayOut, B_PreMatchConnectingToBot, PhaseStep::Plain},
        {B_PreMatchConnectingToBot, F_QuestionOverDraw, PhaseStep::Plain},
        {F_QuestionOverLost, E1_QuestionInProgressWaitingForPlayerMove, PhaseStep::Refused},
    };
    for (const auto& [from, to, step] : cases)
        EXPECT_EQ(StepBetween(from, to), step) << NameOf(from) << " to " << NameOf(to);
}

// A sane battle of three puzzles that the tests below spoil one key at a time. The multipliers
// hold one item for each puzzle, while the time limit and base score hold a single item that
// serves all three.
PropertyCollection BattleNode() {
    PropertyCollection node;
    node.Add("arrQuestionSymLinks", "a,b,c");
    node.Add("arrScoreMultipliers", "1,1.50,2");
    node.Add("arrTimeLimits", "30");
    node.Add("arrBaseScore", "100");
    node.Add("timeBonusScore", "25");
    return node;
}

TEST(BattleLists, GiveEachPuzzleItsOwnItemOrTheOnlyOne) {
    // Index 1 is the second puzzle: it takes 1.50 from the list of three, and the lone 30 and 100
    // from the lists of one. The multiplier is kept both as a number and as the text written in
    // the node, so its trailing zero survives.
    const PuzzleTerms terms = TermsOfPuzzle(ParseMatchDataAndValidateIfSane(BattleNode()), 1);
    EXPECT_EQ(terms.multiplierText, "1.50");
    EXPECT_EQ(terms.stakes.multiplier, 1.5F);
    EXPECT_EQ(terms.stakes.baseScore, 100);
    EXPECT_EQ(terms.stakes.timeBonus, 25);
    EXPECT_EQ(terms.timeLimit, 30);
}

TEST(BattleLists, SayWhatIsWrongWithThem) {
    // A null value means the key is left out altogether. Two base scores for three puzzles are
    // refused because a list must have one item or one for each puzzle. The nan row matters
    // because every comparison with NaN is false, so a test for less than one second would let it
    // through.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"arrQuestionSymLinks", nullptr, "IsDataSane :: NULL arrScoreMultipliers"},
        {"timeBonusScore", nullptr, "IsDataSane :: NULL timeBonusScore"},
        {"arrBaseScore", "1,2", "IsDataSane :: arrBaseScore :: Invalid length=2 : expected=3"},
        {"arrTimeLimits", "30,0.5,9", "IsDataSane :: Some timeLimits less than 1 sec0.5"},
        {"arrTimeLimits", "nan", "'nan' is not a number"},
    };
    for (const auto& [key, value, error] : cases) {
        PropertyCollection node = BattleNode();
        node.Remove(key);
        if (value) node.Add(key, value);
        // StrEq compares the whole message, so a change of a single blank or colon in the wording
        // fails here.
        EXPECT_THAT([&node] { ParseMatchDataAndValidateIfSane(node); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq(error)));
    }
}

TEST(StoredReplies, DecideAMate) {
    // Replies belong to legal moves by position, and there are five moves but four replies: a1d1
    // meets (none), a1a2 an empty entry and a1a3 no entry at all. All three end the same way, as a
    // loss with black still to move.
    const Puzzle puzzle{.startFen = "k3/4/4/R3 w - - 0 1",
                        .legalMoves = {"a1b1", "a1c1", "a1d1", "a1a2", "a1a3"},
                        .replies = {"a4a3", "a4b4", "(none)", ""},
                        .winningMoves = {"a1b1"}};
    // The winning move a1b1 also has a reply, a4a3, and it is still played on the board: the king
    // stands on a3 in the final position although the result is already 1-0. After a1c1 the king
    // goes to b4 and the game stays open, shown by the asterisk.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"a1b1", "1-0", "4/k3/4/1R2 w - - 0 1"}, {"a1c1", "*", "1k2/4/4/2R1 w - - 0 1"},
        {"a1d1", "0-1", "k3/4/4/3R b - - 0 1"},  {"a1a2", "0-1", "k3/4/R3/4 b - - 0 1"},
        {"a1a3", "0-1", "k3/R3/4/4 b - - 0 1"},
    };
    for (const auto& [move, result, fen] : cases) {
        const MatchState state =
            Mocker::MockerModifyStateOnBotMove(puzzle, Mocker::GetMockerNewGame(puzzle, ""), move);
        EXPECT_EQ(state.strGameResultWhite, result) << move;
        EXPECT_EQ(state.boolIsGameOver, state.strGameResultWhite != "*") << move;
        EXPECT_EQ(state.strSimpleFen, fen) << move;
    }
}

// Each entry is read without its blanks, in all three lists alike, and keeps its place. Each one so read is
// told in the log.
TEST(StoredLists, ReadAnEntryWithStrayBlanksAsTheSameEntryWithout) {
    // The number is the count of log lines over all three lists. In the second row the blank
    // inside the list is told three times, one for each list. In the third, the blank at the very
    // end is told only for the replies, because the other two lists are trimmed as a whole first,
    // which makes 3 + 1 = 4. In the last row two entries carry blanks, so 2 x 3 = 6, and the empty
    // entries still hold their places.
    const std::tuple<const char*, std::vector<std::string>, int> cases[] = {
        {"a1a2,a1a8", {"a1a2", "a1a8"}, 0},
        {"a1a2, a1a8", {"a1a2", "a1a8"}, 3},
        // The reply list alone is not trimmed as a whole.
        {"a1a2 ,a1a8 ", {"a1a2", "a1a8"}, 4},
        {" a1a2,\ta1 a8\r", {"a1a2", "a1a8"}, 4},
        {"a1a2,\u00A0a1a8", {"a1a2", "a1a8"}, 3},
        {"a1a2, (none), ,", {"a1a2", "(none)", "", ""}, 6},
    };
    for (const auto& [list, entries, warnings] : cases) {
        PropertyCollection node;
        node.Add("NodeName", "Spaced");
        node.Add("strMode", "MateIn1");
        node.Add("intMoves", "1");
        for (const char* key : {"strLegalMovesLAN", "strCSVWinningMoveLAN", "strCSVAIResponseMoves"})
            node.Add(key, list);
        const harness::CapturedLog log;
        const Puzzle puzzle = Puzzle::Read(node, MatchModes::Puzzle_MateIn1);
        EXPECT_EQ(puzzle.legalMoves, entries) << list;
        EXPECT_EQ(puzzle.winningMoves, entries) << list;
        EXPECT_EQ(puzzle.replies, entries) << list;
        // The same text serves as moves and as replies, so the reply to the second move must be
        // the second entry itself. A dropped or shifted entry would break this pairing.
        EXPECT_EQ(puzzle.ReplyTo(entries[1]), entries[1]) << list;
        EXPECT_TRUE(puzzle.IsWinningMove(entries[1])) << list;
        EXPECT_EQ(log.Count("Puzzle :: Spaced :: "), warnings) << list;
    }
}

TEST(StoredLists, PlayAReplyThatCarriesABlank) {
    PropertyCollection node;
    node.Add("strMode", "MateIn2");
    node.Add("intMoves", "2");
    node.Add("strStartFen", "k3/4/4/R3 w - - 0 1");
    node.Add("strLegalMovesLAN", "a1b1, a1c1");
    node.Add("strCSVWinningMoveLAN", "a1b1");
    // The reply wanted here has a blank on both sides. It must be cleaned before it is played, or
    // the king could not be moved from a4 to b4 on the board.
    node.Add("strCSVAIResponseMoves", "a4a3, a4b4 ");
    const Puzzle puzzle = Puzzle::Read(node, MatchModes::Puzzle_MateIn2);
    const MatchState state =
        Mocker::MockerModifyStateOnBotMove(puzzle, Mocker::GetMockerNewGame(puzzle, ""), "a1c1");
    EXPECT_EQ(state.strAIMoveMade, "a4b4");
    EXPECT_EQ(state.strGameResultWhite, "*");
    EXPECT_EQ(state.strSimpleFen, "1k2/4/4/2R1 w - - 0 1");
}

TEST(PuzzleGames, ACoinBoardGoesBackOneMoveEvenBeforeItsReply) {
    const Puzzle puzzle{.mode = MatchModes::CoinsCollect, .startFen = "c2c/4/4/R3 w - - 0 1", .moves = 3};
    PuzzleGame game(puzzle);
    game.Start(Mocker::GetMockerNewGame(puzzle, ""));
    game.RecordPlayerMove("a1a4");
    game.TakeReply(Mocker::MockerModifyStateOnBotMove(puzzle, *game.State(), "a1a4"));
    // This move is recorded but gets no reply, so the first step back must undo a half-finished
    // turn and land on the position after a1a4, with 3 - 1 = 2 moves left.
    game.RecordPlayerMove("a4b4");

    EXPECT_EQ(game.TakeBack(), "R2c/4/4/4 w - - 0 1");
    EXPECT_EQ(game.MovesLeft(), 2);
    EXPECT_EQ(game.TakeBack(), puzzle.startFen);
    // Going back at the start changes nothing: the position stays and the moves left do not rise
    // above 3.
    EXPECT_EQ(game.TakeBack(), puzzle.startFen);
    EXPECT_EQ(game.MovesLeft(), 3);
}

TEST(PuzzleGames, APawnBecomesWhatWinsOrElseAQueen) {
    const Puzzle puzzle{.startFen = "4/P2P/4/4 w - - 0 1",
                        .legalMoves = {"a3a4q", "a3a4n", "d3d4r", "d3d4q", "d3d4b"},
                        .winningMoves = {"a3a4n"}};
    PuzzleGame game(puzzle);
    game.Start(Mocker::GetMockerNewGame(puzzle, ""));
    // Grid points are column then row, with rows counted from the top, so on this board of four
    // rows {0, 1} is a3 and {0, 0} is a4. The knight is chosen because a3a4n wins, although the
    // queen is listed first.
    EXPECT_EQ(game.FindLegalMove({0, 1}, {0, 0})->strMove(), "a3a4n");
    // No d-pawn move is a winning one, so the queen is taken even though the rook comes before it
    // in the list.
    EXPECT_EQ(game.FindLegalMove({3, 1}, {3, 0})->strMove(), "d3d4q");
    EXPECT_FALSE(game.FindLegalMove({0, 1}, {1, 0}));
}

TEST(PuzzleGames, AReplyUpATallBoardIsNoPass) {
    // A pass is an empty move or one that ends where it began, with or without a promotion letter.
    // On boards of ten rows or more a rank takes two digits, so comparing only the first two
    // characters with the next two would take a1a12 for a pass.
    for (const char* pass : {"", "e2e2", "e2e2q"}) EXPECT_TRUE(IsStringMovePassMove(pass)) << pass;
    for (const char* move : {"e2e4", "a1a12", "a10a10"}) EXPECT_FALSE(IsStringMovePassMove(move)) << move;
}

// Plays the moves in order, each with its stored reply, and returns the game as it then stands,
// which may be unfinished. The reply is worked out from the game's own state, so each turn builds
// on the one before.
PuzzleGame Played(const Puzzle& puzzle, const std::vector<std::string>& moves) {
    PuzzleGame game(puzzle);
    game.Start(Mocker::GetMockerNewGame(puzzle, ""));
    for (const std::string& move : moves) {
        game.RecordPlayerMove(move);
        game.TakeReply(Mocker::MockerModifyStateOnBotMove(puzzle, *game.State(), move));
    }
    return game;
}

// Only the finishing move c1b1 is listed as winning. The move that leads to it, d1c1, is the one
// legal move with a real reply, a4a3; the other three are answered with (none).
const Puzzle kMateInTwo{.mode = MatchModes::Puzzle_MateIn2,
                        .startFen = "k3/4/4/3R w - - 0 1",
                        .moves = 2,
                        .legalMoves = {"d1d2", "d1c1", "c1b1", "c1c2"},
                        .replies = {"(none)", "a4a3", "(none)", "(none)"},
                        .winningMoves = {"c1b1"}};
const Puzzle kTwoCoins{.mode = MatchModes::CoinsCollect,
                       .startFen = "c2c/4/4/R3 w - - 0 1",
                       .moves = 2,
                       .winningMoves = {"a1a4"}};

// Each game has one move of its two left and is neither won nor lost: the mate is still to be
// given, and the coin on d4 is still there. Judging such a game throws rather than picking a
// result.
TEST(PuzzleGames, CannotBeJudgedWhileTheyGoOn) {
    EXPECT_THROW(JudgePuzzle(Played(kMateInTwo, {"d1c1"}), false), std::runtime_error);
    EXPECT_THROW(JudgePuzzle(Played(kTwoCoins, {"a1a4"}), false), std::runtime_error);
}

TEST(Reviews, ShowTheLinesFromTheStartOrFromWhereThePlayerWentAstray) {
    struct Case {
        const Puzzle& puzzle;
        std::vector<std::string> moves;
        PerPuzzleStatsData review;
    };
    using Line = std::vector<std::string>;
    const std::string afterKey = "4/k3/4/2R1 w - - 0 1";
    const Line mate{"d1c1", "a4a3", "c1b1"};
    // A review starts at the last position where the player was still on the right path. After
    // d1c1 and c1c2 it opens at afterKey and drops the good first move, while a wrong first move
    // opens it at the start. The lines include the opponent's replies. With no move to blame, the
    // player's move is null and the line is empty.
    const Case cases[] = {
        {kMateInTwo, {"d1c1", "c1b1"}, {true, false, "d1c1", "d1c1", kMateInTwo.startFen, mate, mate}},
        {kMateInTwo, {}, {false, false, std::nullopt, "d1c1", kMateInTwo.startFen, Line{}, mate}},
        {kMateInTwo, {"d1d2"}, {false, false, "d1d2", "d1c1", kMateInTwo.startFen, Line{"d1d2"}, mate}},
        {kMateInTwo, {"d1c1", "c1c2"}, {false, false, "c1c2", "c1b1", afterKey, Line{"c1c2"}, Line{"c1b1"}}},
        {kMateInTwo, {"d1c1"}, {false, false, std::nullopt, "c1b1", afterKey, Line{}, Line{"c1b1"}}},
        {kTwoCoins,
         {"a1b1", "b1b2"},
         {false, false, "a1b1", "a1a4", kTwoCoins.startFen, Line{"a1b1", "b1b2"}, Line{"a1a4", "a4d4"}}},
        {kTwoCoins,
         {"a1a4", "a4b4"},
         {false, false, "a4b4", "a4d4", "R2c/4/4/4 w - - 0 1", Line{"a4b4"}, Line{"a4d4"}}},
    };
    const Engine engine;
    for (const auto& [puzzle, moves, review] : cases) {
        // The expected verdict is itself passed in, so these rows check the moves, lines and
        // position of a review, not how the puzzle is judged.
        EXPECT_EQ(DumpJson(Json(ReviewOf(Played(puzzle, moves), review.isSelfCorrect, false))),
                  DumpJson(Json(review)));
    }
}

TEST(Scoring, PaysForARightAnswerAndMoreForTheFasterOne) {
    struct Case {
        PuzzleStakes stakes;
        PuzzleAnswer player, opponent;
        int playerScore, opponentScore;
        BattleReport report;
    };
    // The second number of an answer is the time left. The multiplier applies to the base score
    // and not to the bonus: 100 x 1.5 + 25 = 175. Equal times give the bonus to the player. In the
    // third row the player gets none, because the wrong opponent had more time left. The last row
    // gives 50 x 0.25 + 3.5 = 16.
    const Case cases[] = {
        {{100, 1.5F, 25}, {true, 5}, {true, 5}, 175, 150, {1, 1, 0, 0, 1, 0}},
        {{100, 1, 25}, {true, 4}, {true, 5}, 100, 125, {1, 1, 0, 0, 0, 1}},
        {{100, 1, 25}, {true, 4}, {false, 5}, 100, 0, {1, 0, 0, 1, 0, 0}},
        {{50, 0.25F, 3.5F}, {false, 0}, {true, 1}, 0, 16, {0, 1, 1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        Scoreboard board;
        board.Record(0, c.stakes, c.player, c.opponent);
        EXPECT_EQ(board.intCurrentPlayerMatchScore(), c.playerScore);
        EXPECT_EQ(board.intCurrentOpponentMatchScore(), c.opponentScore);
        EXPECT_EQ(board.battleReport(), c.report);
    }
}

TEST(MatchStats, AreStoredWithNullsForWhatWasNeverPlayed) {
    MatchStatsData stats{.OpponentScore = MatchStatsData::kDidNotFinish};
    // Makes room for one puzzle that nobody has played. Its moves, position and lines are stored
    // as null, not as empty text or lists, and the mark for an opponent who did not finish is
    // still there as -111.
    stats.ResetOnNewBattle(1);
    const std::string stored =
        R"({"PlayerScore":0,"OpponentScore":-111,"MatchOutcome":2,"trophyDelta":0,"battleNumber":0,)"
        R"("perPuzzleStats":[{"isSelfCorrect":false,"isOppCorrect":false,"playerMove":null,"correctMove":null,"fen":null,"playerLine":null,"correctLine":null}]})";
    EXPECT_EQ(DumpJson(Json(stats)), stored);
    // Reading the text back must give equal entries, so the nulls have to return as absent values.
    EXPECT_EQ(ParseJson(stored).get<MatchStatsData>().perPuzzleStats, stats.perPuzzleStats);
}

TEST(MatchStats, SurviveARefereesListsOfUnequalLength) {
    const Engine engine;
    const PlayerPuzzlesInfo solved{.puzzleState = PlayerPuzzlesInfo::CORRECT, .move = "a1a8"};
    MatchStatsData stats;
    // Three results for the player, one for the opponent and two puzzles: the puzzles set the
    // length. The player's third result is dropped even though it is correct, which leaves one
    // right answer of two. The blank before the winning move is removed before it is stored.
    stats.FillPerPuzzleDataForPvP({solved, {}, solved}, {solved},
                                  {{.strStartFen = "f", .winMoves = " a1a8"}, {}});
    EXPECT_EQ(stats.TotalPuzzles(), 2);
    EXPECT_EQ(stats.TotalCorrect(), 1);
    EXPECT_EQ(stats.perPuzzleStats[0], (PerPuzzleStatsData{true, true, "a1a8", "a1a8", "f"}));
}

}  // namespace
}  // namespace torvik
