/*
 * Plays one game from an opening picked by dice and collects the mates that black's likely moves
 * would allow. Each turn scores the legal moves by a shallow search plus some chance and zeal,
 * keeps those near the best, and plays the first that does not let the other side mate at once. On
 * black's turns the kept moves are first searched for mates. Chance comes from the caller's dice,
 * so adding or reordering draws changes the games that follow.
 */
#include "tools/puzzles/SelfPlay.h"

#include <algorithm>
#include <map>
#include <span>

#include "backend/chess/Evaluation.h"
#include "backend/chess/LegalMoves.h"
#include "backend/chess/Search.h"
#include "tools/puzzles/Openings.h"

namespace torvik::puzzles {
namespace {

using namespace chess;

constexpr int kLongestGame = 110;
// Serves both as the largest random bonus and as white's latitude, so raising it loosens white's
// play twice over.
constexpr int kWhim = 25;
// How much worse than the best a move may look and still be one that somebody would play.
constexpr int kBlacksLatitude = 110;
constexpr std::size_t kBlacksTries = 12;
constexpr int kResignsAt = 700;

// Both sides are drawn towards the enemy king and shy of trading pieces, more in some games than in others.
int Zeal(const Position& position, Move move, int temper) {
    const Kind kind = position.KindAt(move.from);
    const Colour enemy = Other(position.SideToMove());
    if (kind == King) return 0;
    const Square king = position.KingOf(enemy);
    const Position next = position.After(move);
    const bool invitesATrade =
        kind != Pawn && next.Attackers(enemy, move.to) &&
        (position.KindAt(move.to) == kind || (next.Attackers(enemy, move.to) & next.Pieces(enemy, kind)));
    // With a temper of 10, a white move three steps nearer the king earns 30, or -10 if it invites
    // a trade. Black gets half: 15 or -5.
    const int pull = Distance(move.from, king) - Distance(move.to, king);
    return temper * (pull - (invitesATrade ? 4 : 0)) / (enemy == White ? 2 : 1);
}

// The moves within `latitude` of the best, the best first.
std::vector<Move> NaturalMoves(const Position& position, int latitude, int temper, Dice& dice) {
    std::multimap<int, Move, std::greater<>> scored;
    // Even a lone legal move must beat this, so the list may come back empty.
    int floor = -kMateScore / 2;
    for (const Move move : LegalMoves(position)) {
        const int liking = dice.Between(0, kWhim) + Zeal(position, move, temper);
        // The last bound lets the search stop once a reply shows that this move cannot beat the
        // floor.
        const int score = liking - Score(position.After(move), 1, -kMateScore, liking - floor);
        if (score > floor) scored.emplace(score, move);
        floor = std::max(floor, score - latitude);
    }
    std::vector<Move> moves;
    for (const auto& [score, move] : scored) {
        // The floor rises as better moves turn up, so early ones are tested again. With a latitude
        // of 110, scores of 40 then 200 lift it to 90, and the 40 goes.
        if (score >= floor) moves.push_back(move);
    }
    return moves;
}

bool IsWorthPlayingOn(const Position& position) {
    const Bitboard heavyPieces = position.Pieces(White, Queen) | position.Pieces(White, Rook);
    return heavyPieces && std::abs(Material(position, White) - Material(position, Black)) < kResignsAt;
}

void NoteMates(const Position& position, std::span<const Move> blacksMoves, std::vector<MateLine>& mates) {
    for (const Move move : blacksMoves.first(std::min(kBlacksTries, blacksMoves.size()))) {
        if (std::optional<MateLine> line = FindMateLine(position.After(move).WithoutHistory())) {
            mates.push_back(std::move(*line));
        }
    }
}

}  // namespace

std::vector<MateLine> MatesOfOneGame(Dice& dice) {
    std::vector<MateLine> mates;
    const int temper = dice.Between(4, 24);
    Position position = PlayOpening(dice);
    for (int ply = 0; ply < kLongestGame && IsWorthPlayingOn(position); ++ply) {
        const bool isBlack = position.SideToMove() == Black;
        const std::vector<Move> moves =
            NaturalMoves(position, isBlack ? kBlacksLatitude : kWhim, temper, dice);
        if (isBlack) NoteMates(position, moves, mates);

        const auto safe =
            std::ranges::find_if(moves, [&](Move move) { return !CanMate(position.After(move), 1); });
        // An empty list also ends the game here, which covers checkmate and stalemate.
        if (safe == moves.end()) break;
        position = position.After(*safe);
    }
    return mates;
}

}  // namespace torvik::puzzles
