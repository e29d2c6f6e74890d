#include "backend/chess/Search.h"

#include <algorithm>
#include <map>

#include "backend/chess/Evaluation.h"
#include "backend/chess/LegalMoves.h"

namespace torvik::chess {
namespace {

constexpr int kLongestExchange = 5;

// Captures first: the biggest prey, by the smallest hunter.
void PutCapturesFirst(const Position& position, std::vector<Move>& moves) {
    const auto quiet =
        std::ranges::partition(moves, [&](Move move) { return position.Occupied() & Bit(move.to); });
    std::ranges::sort(moves.begin(), quiet.begin(), {}, [&](Move move) {
        return std::tuple(-position.KindAt(move.to), position.KindAt(move.from), move.from, move.to);
    });
}

}  // namespace

bool ForcesMate(const Position& position, Move move, int moves) {
    const Position next = position.After(move);
    if (moves == 1) return IsCheckmate(next);
    const std::vector<Move> defences = LegalMoves(next);
    if (defences.empty()) return next.IsInCheck();
    return std::ranges::all_of(defences,
                               [&](Move defence) { return CanMate(next.After(defence), moves - 1); });
}

bool CanMate(const Position& position, int moves) {
    return moves > 0 && std::ranges::any_of(LegalMoves(position),
                                            [&](Move move) { return ForcesMate(position, move, moves); });
}

std::vector<Move> MatingKeys(const Position& position, int moves) {
    std::vector<Move> keys = LegalMoves(position);
    std::erase_if(keys, [&](Move move) { return !ForcesMate(position, move, moves); });
    return keys;
}

int Score(const Position& position, int depth, int alpha, int beta) {
    // Past the horizon only captures are tried, and the side to move may decline them all.
    const bool isExchanging = depth <= 0;
    if (isExchanging) alpha = std::max(alpha, Evaluate(position));
    if (alpha >= beta || depth <= -kLongestExchange) return alpha;

    std::vector<Move> moves = isExchanging ? LegalCaptures(position) : LegalMoves(position);
    if (moves.empty() && !isExchanging) return position.IsInCheck() ? -kMateScore : 0;
    PutCapturesFirst(position, moves);
    for (const Move move : moves) {
        const bool losesMaterial =
            isExchanging &&
            kPieceValue[position.KindAt(move.from)] > kPieceValue[position.KindAt(move.to)] + 50 &&
            position.Attackers(Other(position.SideToMove()), move.to);
        if (losesMaterial) continue;
        alpha = std::max(alpha, -Score(position.After(move), depth - 1, -beta, -alpha));
        if (alpha >= beta) break;
    }
    return alpha;
}

std::vector<Move> RankedMoves(const Position& position) {
    std::multimap<std::pair<bool, int>, Move> ranking;
    for (const Move move : LegalMoves(position)) {
        ranking.emplace(std::pair(position.IsSpecial(move), Score(position.After(move), 0)), move);
    }
    std::vector<Move> moves;
    for (const auto& [rank, move] : ranking) moves.push_back(move);
    return moves;
}

std::optional<Move> BestDefence(const Position& position) {
    if (const std::vector<Move> mates = MatingKeys(position, 1); !mates.empty()) return mates.front();
    const std::vector<Move> moves = RankedMoves(position);
    for (const int threat : {2, 1, 0}) {
        for (const Move move : moves) {
            if (!CanMate(position.After(move), threat)) return move;
        }
    }
    return std::nullopt;
}

}  // namespace torvik::chess
