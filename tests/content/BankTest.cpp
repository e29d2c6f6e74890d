/*
 * Reads the whole bank of puzzles from the content folder and checks its variety, its ratings, the
 * shapes of its mates and the truth of each solution. Stockfish gives a second opinion, once on
 * all first and final positions together and once puzzle by puzzle. The slow checks run in slices
 * that each take every fourth puzzle. A mate's list of moves begins with the solution in order,
 * and the opponent's replies stand in a list beside it.
 */
#include <gmock/gmock.h>

#include <ranges>

#include "backend/chess/Position.h"
#include "backend/content/ContentFolder.h"
#include "match/journey/BattleNodes.h"
#include "support/Paths.h"
#include "support/Text.h"
#include "support/notation/ChessUtils.h"
#include "tests/backend/Stockfish.h"
#include "tests/content/PuzzleChecks.h"

namespace torvik {
namespace {

std::vector<PuzzleConfig> ReadBank() {
    return backend::ContentFolder(ProjectFolder() / "content").Puzzles();
}

TEST(Bank, IsLargeDistinctAndRatedOverTheWholeRange) {
    const std::vector<PuzzleConfig> bank = ReadBank();
    std::map<std::string, int> byMode;
    std::map<int, int> byHundred;
    std::set<std::size_t> coinBoardSizes;
    // Holds ids and positions together, so neither may occur twice.
    std::set<std::string> seen;
    for (const PuzzleConfig& puzzle : bank) {
        EXPECT_TRUE(seen.insert(puzzle.puzzleId).second) << puzzle.puzzleId;
        EXPECT_TRUE(seen.insert(puzzle.strStartFen).second) << puzzle.puzzleId;
        ++byMode[puzzle.strMode];
        // A rating of 1234 counts for hundred 12.
        ++byHundred[std::stoi(puzzle.elo) / 100];
        if (puzzle.strMode == "CoinPickup")
            coinBoardSizes.insert(ChessUtils::ReadRows(puzzle.strStartFen).size());
    }
    using testing::Ge, testing::Pair;
    EXPECT_THAT(byMode, testing::ElementsAre(Pair("CoinPickup", Ge(200)), Pair("MateIn1", Ge(1000)),
                                             Pair("MateIn2", Ge(200)), Pair("MateIn3", Ge(30))));
    EXPECT_THAT(coinBoardSizes, testing::ElementsAre(4, 5, 6, 7, 8, 9, 10, 11, 12));
    EXPECT_EQ(byHundred.begin()->first, 6);
    EXPECT_EQ(byHundred.rbegin()->first, 24);
    // Hundred 24 only has to occur; the 20 puzzles are asked of 6 to 23. A hundred without puzzles
    // reads as 0 and fails.
    for (int hundred = 6; hundred < 24; ++hundred) EXPECT_GE(byHundred[hundred], 20) << hundred;
}

// Left alone, the games give mostly checks whose blocks are taken, against a king castled short.
TEST(Bank, LongerMatesAreRarelyBlocksTakenAndKingsStandOnBothWings) {
    std::map<int, int> mates;
    std::map<int, int> blockChains;
    std::map<int, int> onTheQueensWing;
    for (const PuzzleConfig& puzzle : ReadBank()) {
        if (puzzle.strMode == "CoinPickup") continue;
        const int length = puzzle.intMoves;
        const std::vector<std::string> moves = text::Split(puzzle.legalMoves, ',');
        const std::vector<std::string> replies = text::Split(puzzle.aiMoves, ',');
        // Characters 2 and 3 of a move name the square it goes to. If replies[0] is e8d8 and
        // moves[1] is d1d8, the piece that stepped in was taken, and the flag holds if that is so
        // at each turn. A mate in one has no reply to compare and never counts.
        bool onlyBlocks = length > 1;
        for (int index = 1; index < length; ++index)
            onlyBlocks &= replies[index - 1].substr(2, 2) == moves[index].substr(2, 2);
        ++mates[length];
        blockChains[length] += onlyBlocks;
        onTheQueensWing[length] +=
            chess::FileOf(chess::Position::FromFen(puzzle.strStartFen).KingOf(chess::Black)) < 4;
    }
    for (const auto& [length, count] : mates) {
        // At most a quarter of each length may be such chains, and at least a third must have the
        // black king on files a to d.
        EXPECT_LE(4 * blockChains[length], count) << length;
        EXPECT_GE(3 * onTheQueensWing[length], count) << length;
    }
}

TEST(Bank, StockfishAgreesOnEveryFirstMoveAndEveryFinalPosition) {
    std::vector<std::string> questions;
    std::vector<std::set<std::string>> expected;
    for (const PuzzleConfig& puzzle : ReadBank()) {
        if (puzzle.strMode == "CoinPickup") continue;
        const std::vector<std::string> rows = ChessUtils::ReadRows(puzzle.strStartFen);
        const std::vector<std::string> moves = text::Split(puzzle.legalMoves, ',');
        const std::vector<std::string> replies = text::Split(puzzle.aiMoves, ',');

        questions.push_back(puzzle.strStartFen);
        // The reference is used up before the next emplace_back, which may move the vector's
        // elements.
        std::set<std::string>& accepted = expected.emplace_back();
        for (const std::string& move : moves) {
            // The list holds the solution's later moves too. One that starts from a square without
            // a white piece cannot be played yet, so Stockfish is not expected to name it.
            const auto [row, column] = ChessUtils::PosToIdx(move, 8);
            if (std::isupper(rows[row][column])) accepted.insert(move);
        }
        std::string solved = puzzle.strStartFen + " moves";
        for (int ply = 0; ply + 1 < puzzle.intMoves; ++ply) solved += " " + moves[ply] + " " + replies[ply];
        // The whole line has been played here: for a mate in two the first move, the reply and the
        // winning move. The empty set beside it says that no legal move is left.
        questions.push_back(solved + " " + puzzle.winMoves);
        expected.emplace_back();
    }
    const auto answers = StockfishMoves(questions);
    for (std::size_t index = 0; index < questions.size(); ++index) {
        EXPECT_EQ(answers[index], expected[index]) << questions[index];
    }
}

// In slices, which the test runner spreads over the cores.
constexpr std::size_t kSlices = 4;
using BankSlice = testing::TestWithParam<std::size_t>;

TEST_P(BankSlice, EveryPuzzleTellsTheTruth) {
    const std::vector<PuzzleConfig> bank = ReadBank();
    // Slice 1 takes puzzles 1, 5, 9 and so on, so the four slices cover the bank without overlap.
    for (std::size_t index = GetParam(); index < bank.size(); index += kSlices)
        ExpectTruthful(PuzzleNodeOf(bank[index]));
}
// The maker's audit runs on our own engine; one that is not ours must agree on the key and the length.
TEST_P(BankSlice, StockfishFindsOneKeyAndNoShorterMate) {
    StockfishSession stockfish;
    const std::vector<PuzzleConfig> bank = ReadBank();
    for (std::size_t index = GetParam(); index < bank.size(); index += kSlices) {
        const PuzzleConfig& puzzle = bank[index];
        if (puzzle.strMode == "CoinPickup") continue;
        const std::vector<std::string> rows = ChessUtils::ReadRows(puzzle.strStartFen);
        const std::vector<std::string> moves = text::Split(puzzle.legalMoves, ',');
        std::vector<std::string> others;
        // The front move is the key, which is scored alone; its rivals are the other moves that a
        // white piece can make from the start.
        for (const std::string& move : moves | std::views::drop(1)) {
            const auto [row, column] = ChessUtils::PosToIdx(move, 8);
            if (std::isupper(rows[row][column])) others.push_back(move);
        }
        // Deep enough for stockfish to see every mate of that length, and quick.
        const std::string search = fmt::format("go depth {} searchmoves ", 6 * puzzle.intMoves);
        const std::string length = fmt::format("mate {}", puzzle.intMoves);
        EXPECT_EQ(stockfish.Score(puzzle.strStartFen, search + moves.front()), length) << puzzle.puzzleId;
        // With nothing after searchmoves the engine would search all moves, the key among them.
        if (others.empty()) continue;
        const std::string otherwise =
            stockfish.Score(puzzle.strStartFen, search + fmt::format("{}", fmt::join(others, " ")));
        // A negative number means that the player gets mated, and a mate longer than the puzzle's
        // is no second key: for a mate in two, mate 2 fails and mate 3 passes.
        const bool mates = otherwise.starts_with("mate ") && std::stoi(otherwise.substr(5)) > 0 &&
                           std::stoi(otherwise.substr(5)) <= puzzle.intMoves;
        EXPECT_FALSE(mates) << puzzle.puzzleId << " has another key: " << otherwise;
    }
}

INSTANTIATE_TEST_SUITE_P(Bank, BankSlice, testing::Range(std::size_t{0}, kSlices));

}  // namespace
}  // namespace torvik
