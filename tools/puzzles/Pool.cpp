#include "tools/puzzles/Pool.h"

#include <algorithm>
#include <atomic>
#include <future>

#include "support/notation/ChessUtils.h"
#include "tools/puzzles/CoinMaker.h"
#include "tools/puzzles/Difficulty.h"
#include "tools/puzzles/MateWriter.h"
#include "tools/puzzles/SelfPlay.h"

namespace torvik::puzzles {
namespace {

// A rating this near the one asked for is as good as exact.
constexpr int kRatingTolerance = 30;
constexpr int kLongMatePieceWeight = 25;
// At most one longer mate in this many is only checks whose blocks are taken. Journeys draw from the same
// pool, so the bank keeps within a quarter.
constexpr int kBlockChainShare = 5;

// Easy mates are sparse and hard ones crowded, so that a rating can be felt at a glance.
bool LooksItsRating(const MateLine& line, int rating) {
    const int men = chess::Count(line.start.Occupied());
    return (rating >= 900 || men <= 20) && (rating <= 1700 || men >= 18);
}

int SizeOf(const Candidate& candidate) {
    const auto* board = std::get_if<PuzzleConfig>(&candidate.puzzle);
    return board ? static_cast<int>(std::ranges::count(board->strStartFen, '/')) + 1 : 8;
}

// The maker's games castle short far more often than long, so half the mates are seen in the mirror, with
// black's king on the queen's side.
void AddMate(const MateLine& line, bool mirrored, int source, std::vector<Candidate>& found) {
    const int rating = Rate(line);
    if (!LooksItsRating(line, rating)) return;
    const MateLine shown = mirrored ? line.Mirrored() : line;
    const std::string pattern = PatternOf(shown);
    const auto mode = static_cast<Mode>(line.Length());
    // Queens and rooks give most of the longer mates, so a repeat of the piece counts for more there.
    const int pieceWeight = mode == Mode::MateIn1 ? 1 : kLongMatePieceWeight;
    // Untidiness reads the board as it was played, where castled kings are where it expects them.
    Candidate candidate{mode,
                        rating,
                        source,
                        45 * Untidiness(line),
                        {{pattern, 12}, {pattern.substr(0, 1), pieceWeight}},
                        shown.IsBlockChain(),
                        shown};
    if (line.FutileBlocks() > 0) candidate.traits.emplace_back("block", 8);
    found.push_back(std::move(candidate));
}

void AddCoinBoard(const PuzzleConfig& board, int source, std::vector<Candidate>& found) {
    const std::string piece = board.strStartFen.substr(board.strStartFen.find_first_of("KQRBN"), 1);
    // Boards that differ only in their walls feel the same.
    std::string unwalled = ChessUtils::FillFen(board.strStartFen);
    std::ranges::replace(unwalled, 'X', ChessUtils::kEmptySquare);

    Candidate& candidate =
        found.emplace_back(Candidate{Mode::Coins, std::stoi(board.elo), source, 0, {}, false, board});
    candidate.traits = {{piece, 3}, {std::to_string(SizeOf(candidate)), 3}, {unwalled, 10'000}};
    if (board.intMoves == 2) candidate.traits.emplace_back("two moves", 20);
}

std::vector<Candidate> Prospect(std::uint32_t seed, int game) {
    Dice dice(seed, game);
    std::vector<Candidate> found;
    const std::vector<MateLine> mates = MatesOfOneGame(dice);
    const std::optional<PuzzleConfig> board = MakeCoinBoard(dice);
    for (const MateLine& line : mates) AddMate(line, dice.OneIn(2), 2 * game, found);
    if (board) AddCoinBoard(*board, 2 * game + 1, found);
    return found;
}

std::optional<PuzzleConfig> Finish(const Candidate& candidate) {
    if (const auto* line = std::get_if<MateLine>(&candidate.puzzle)) return WriteMate(*line);
    return std::get<PuzzleConfig>(candidate.puzzle);
}

}  // namespace

Pool::Pool(std::uint32_t seed, int games, int threads) {
    std::vector<std::vector<Candidate>> byGame(games);
    std::atomic<int> next = 0;
    std::vector<std::future<void>> workers;
    for (int thread = 0; thread < threads; ++thread) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (int game = next++; game < games; game = next++) byGame[game] = Prospect(seed, game);
        }));
    }
    for (std::future<void>& worker : workers) worker.get();
    for (std::vector<Candidate>& found : byGame) {
        for (Candidate& candidate : found) candidates_[candidate.mode].push_back(std::move(candidate));
    }
}

PuzzleConfig Pool::Draw(Mode mode, int rating, int largestBoard) {
    std::vector<Candidate>& candidates = candidates_[mode];
    while (true) {
        auto best = candidates.end();
        int least = std::numeric_limits<int>::max();
        for (auto each = candidates.begin(); each != candidates.end(); ++each) {
            if (sourcesDrawn_.contains(each->source) || SizeOf(*each) > largestBoard) continue;
            if (each->isBlockChain && kBlockChainShare * (chainsDrawn_[mode] + 1) > drawn_[mode] + 1)
                continue;
            if (const int drawback = Drawback(*each, rating); drawback < least) {
                least = drawback;
                best = each;
            }
        }
        if (best == candidates.end())
            throw std::runtime_error("Too few puzzles were found. Play more games.");

        const Candidate candidate = std::move(*best);
        candidates.erase(best);
        std::optional<PuzzleConfig> puzzle = Finish(candidate);
        if (!puzzle || !positionsDrawn_.insert(puzzle->strStartFen).second) continue;

        sourcesDrawn_.insert(candidate.source);
        ++drawn_[mode];
        chainsDrawn_[mode] += candidate.isBlockChain;
        for (const auto& [trait, weight] : candidate.traits) traitsDrawn_[{mode, trait}] += weight;
        puzzle->nodeType = "ContentPuzzle";
        puzzle->strBot = "torvik";
        return *puzzle;
    }
}

int Pool::Drawback(const Candidate& candidate, int rating) const {
    int drawback = candidate.flaws + 5 * std::max(0, std::abs(candidate.rating - rating) - kRatingTolerance);
    for (const auto& [trait, weight] : candidate.traits) {
        const auto drawn = traitsDrawn_.find({candidate.mode, trait});
        if (drawn != traitsDrawn_.end()) drawback += drawn->second;
    }
    return drawback;
}

}  // namespace torvik::puzzles
