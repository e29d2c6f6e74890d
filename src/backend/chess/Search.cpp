/*
 * Answers mate questions by full search and ranks moves by a rough score. ForcesMate and CanMate
 * call each other, one testing every defence and the other looking for an attack, while Score is a
 * negamax search with alpha-beta bounds that ends in captures. All of them draw on the effort of
 * their Search object, which is practically unlimited except in BestDefence, where one budget
 * covers both ranking and mate checks.
 */
#include "backend/chess/Search.h"

#include <algorithm>
#include <map>

#include <cstdint>
#include "backend/chess/Evaluation.h"
#include "backend/chess/LegalMoves.h"

namespace torvik::chess {
namespace {

constexpr int kLongestExchange = 5;
// In moves tried. Ample for a puzzle, while a board full of queens cannot hold up the server.
constexpr int kEffortOfADefence = 200'000;
// One scored position is charged like twenty tried moves, so the budget of a defence covers at
// most 10,000 of them.
constexpr int kEffortOfAnEvaluation = 20;

// Captures first: the biggest prey, by the smallest hunter.
void PutCapturesFirst(const Position& position, std::vector<Move>& moves) {
    const auto quiet =
        std::ranges::partition(moves, [&](Move move) { return position.Occupied() & Bit(move.to); });
    std::ranges::sort(moves.begin(), quiet.begin(), {}, [&](Move move) {
        // The two squares break ties, so equal captures have a fixed order. En passant lands on an
        // empty square and stays among the quiet moves.
        return std::tuple(-position.KindAt(move.to), position.KindAt(move.from), move.from, move.to);
    });
}

// A search that stops looking deeper once it has spent its effort.
class Search {
public:
    explicit Search(std::int64_t effort = INT64_MAX) : effortLeft_(effort) {}

    bool ForcesMate(const Position& position, Move move, int moves);
    bool CanMate(const Position& position, int moves);
    int Score(const Position& position, int depth, int alpha = -kMateScore, int beta = kMateScore);
    std::vector<Move> RankedMoves(const Position& position);

private:
    bool Spend(int effort) { return (effortLeft_ -= effort) >= 0; }

    std::int64_t effortLeft_;
};

bool Search::ForcesMate(const Position& position, Move move, int moves) {
    // Out of effort counts as not proven. Spend goes on subtracting, so once it fails it fails for
    // good.
    if (!Spend(1)) return false;
    const Position next = position.After(move);
    if (moves == 1) return IsCheckmate(next);
    const std::vector<Move> defences = LegalMoves(next);
    // With no defence left it is an early mate, or a stalemate, which does not count.
    if (defences.empty()) return next.IsInCheck();
    return std::ranges::all_of(defences,
                               [&](Move defence) { return CanMate(next.After(defence), moves - 1); });
}

bool Search::CanMate(const Position& position, int moves) {
    return moves > 0 && std::ranges::any_of(LegalMoves(position),
                                            [&](Move move) { return ForcesMate(position, move, moves); });
}

int Search::Score(const Position& position, int depth, int alpha, int beta) {
    // Past the horizon only captures are tried, and the side to move may decline them all.
    const bool isExchanging = depth <= 0;
    if (isExchanging) alpha = std::max(alpha, Evaluate(position));
    if (alpha >= beta || depth <= -kLongestExchange || !Spend(kEffortOfAnEvaluation)) return alpha;

    std::vector<Move> moves = isExchanging ? LegalCaptures(position) : LegalMoves(position);
    if (moves.empty() && !isExchanging) return position.IsInCheck() ? -kMateScore : 0;
    PutCapturesFirst(position, moves);
    for (const Move move : moves) {
        // Skips guarded prey worth over 50 less than its hunter: a hunter worth 500 takes guarded
        // prey worth 450, but not 449.
        const bool losesMaterial =
            isExchanging &&
            kPieceValue[position.KindAt(move.from)] > kPieceValue[position.KindAt(move.to)] + 50 &&
            position.Attackers(Other(position.SideToMove()), move.to);
        if (losesMaterial) continue;
        // What is good for the opponent is bad for us, so the bounds swap and change sign: a
        // window of 30 to 80 becomes -80 to -30, and a reply worth -50 raises alpha to 50.
        alpha = std::max(alpha, -Score(position.After(move), depth - 1, -beta, -alpha));
        if (alpha >= beta) break;
    }
    return alpha;
}

std::vector<Move> Search::RankedMoves(const Position& position) {
    std::multimap<std::pair<bool, int>, Move> ranking;
    for (const Move move : LegalMoves(position)) {
        // The score is the opponent's, so ascending order puts our best move first: -120 comes
        // before 40. False sorts before true, which sends special moves to the end.
        ranking.emplace(std::pair(position.IsSpecial(move), Score(position.After(move), 0)), move);
    }
    std::vector<Move> moves;
    for (const auto& [rank, move] : ranking) moves.push_back(move);
    return moves;
}

}  // namespace

bool ForcesMate(const Position& position, Move move, int moves) {
    return Search().ForcesMate(position, move, moves);
}

bool CanMate(const Position& position, int moves) {
    return Search().CanMate(position, moves);
}

std::vector<Move> MatingKeys(const Position& position, int moves) {
    std::vector<Move> keys = LegalMoves(position);
    std::erase_if(keys, [&](Move move) { return !ForcesMate(position, move, moves); });
    return keys;
}

int Score(const Position& position, int depth, int alpha, int beta) {
    return Search().Score(position, depth, alpha, beta);
}

std::vector<Move> RankedMoves(const Position& position) {
    return Search().RankedMoves(position);
}

std::optional<Move> BestDefence(const Position& position) {
    if (const std::vector<Move> mates = MatingKeys(position, 1); !mates.empty()) return mates.front();
    Search search(kEffortOfADefence);
    const std::vector<Move> moves = search.RankedMoves(position);
    // At threat 0 CanMate is false, so the first ranked move is played when all of them allow a
    // mate in one. CanMate also turns false once the effort is spent, and the next move asked
    // about is then returned.
    for (const int threat : {2, 1, 0}) {
        for (const Move move : moves) {
            if (!search.CanMate(position.After(move), threat)) return move;
        }
    }
    return std::nullopt;
}

}  // namespace torvik::chess
