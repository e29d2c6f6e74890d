/*
 * Scores each side by itself from material, pawns, pieces and king, and Evaluate takes the
 * difference. SideScore decides whether a side is in its endgame and passes that on, which changes
 * what pawns and king are rewarded for. Ranks are taken through SeenBy, so both colours share the
 * same rules.
 */
#include "backend/chess/Evaluation.h"

#include <algorithm>

namespace torvik::chess {
namespace {

// From 0 in a corner to 6 in the centre.
int Centrality(Square square) {
    return std::min(FileOf(square), 7 - FileOf(square)) + std::min(RankOf(square), 7 - RankOf(square));
}

int PawnScore(const Position& position, Colour side, bool isEndgame) {
    const Bitboard pawns = position.Pieces(side, Pawn);
    int score = 0;
    for (const Square square : Each{pawns}) {
        const int file = FileOf(square);
        // Steps made from the pawn's starting rank: 0 there, 5 just before promotion.
        const int advance = RankOf(SeenBy(side, square)) - 1;
        const Bitboard neighbours = (file > 0 ? FileMask(file - 1) : 0) | (file < 7 ? FileMask(file + 1) : 0);
        if (isEndgame) score += 6 * advance;
        // Before the endgame only the c, d and e pawns gain, for at most two steps: 16 on the
        // fourth rank.
        if (!isEndgame && file >= 2 && file <= 4) score += 8 * std::min(advance, 2);
        // Charged to every pawn on the file, so a doubled pair costs 24, and 48 if no friendly
        // pawn stands on a neighbouring file.
        if (Count(pawns & FileMask(file)) > 1) score -= 12;
        if (!(pawns & neighbours)) score -= 12;
    }
    return score;
}

int PlacementScore(const Position& position, Colour side, Kind kind, Square square) {
    const int rank = RankOf(SeenBy(side, square));
    if (kind == Queen) return 0;
    if (kind == Rook) {
        const bool hasOpenFile = !(position.Pieces(side, Pawn) & FileMask(FileOf(square)));
        // Open means free of its own side's pawns; enemy pawns do not count. Rank 6 is the seventh
        // as the side sees it.
        return (hasOpenFile ? 20 : 0) + (rank == 6 ? 20 : 0);
    }
    // A knight in the centre gains 36 and a bishop 12, while either loses 25 on its own back rank.
    return (kind == Knight ? 6 : 2) * Centrality(square) - (rank == 0 ? 25 : 0);
}

int PieceScore(const Position& position, Colour side) {
    // Indexed by Kind, so the order must follow the enum up to Queen; the pawn's entry only fills
    // its place.
    constexpr int kMobility[] = {0, 3, 4, 2, 1};
    const Bitboard enemyCourt = Attacks(King, position.KingOf(Other(side)), 0);
    int score = 0;
    int attackers = 0;
    for (const Kind kind : {Knight, Bishop, Rook, Queen}) {
        for (const Square square : Each{position.Pieces(side, kind)}) {
            const Bitboard seen = Attacks(kind, square, position.Occupied());
            score += kMobility[kind] * Count(seen & ~position.Pieces(side));
            score += PlacementScore(position, side, kind, square);
            // Counts pieces, not squares: one that sees several squares beside the enemy king adds
            // one. One attacker brings 8 points, two 32, three 72.
            attackers += (seen & enemyCourt) != 0;
        }
    }
    // Attackers are worth more together.
    return score + 8 * attackers * attackers;
}

int KingScore(const Position& position, Colour side, bool isEndgame) {
    constexpr int kShelterByFile[] = {35, 45, 35, 0, 5, 10, 50, 40};
    const Square king = position.KingOf(side);
    if (isEndgame) return 6 * Centrality(king);
    const int guards = Count(Attacks(King, king, 0) & position.Pieces(side, Pawn));
    // A king on g1 behind pawns on f2, g2 and h2 scores 50 + 36 = 86; each rank it walks forward
    // costs 30.
    return kShelterByFile[FileOf(king)] + 12 * guards - 30 * RankOf(SeenBy(side, king));
}

int SideScore(const Position& position, Colour side) {
    const int material = Material(position, side);
    // Turns on the opponent's queen, so the two sides can differ: with 20 pieces or fewer and only
    // white's queen left, white is scored for an endgame and black is not.
    const bool isEndgame = !position.Pieces(Other(side), Queen) && Count(position.Occupied()) <= 20;
    return material + PawnScore(position, side, isEndgame) + PieceScore(position, side) +
           KingScore(position, side, isEndgame);
}

}  // namespace

int Material(const Position& position, Colour side) {
    int material = 0;
    for (const Kind kind : {Pawn, Knight, Bishop, Rook, Queen}) {
        material += kPieceValue[kind] * Count(position.Pieces(side, kind));
    }
    return material;
}

// Neither side's score depends on whose turn it is, so passing the turn just changes the sign.
int Evaluate(const Position& position) {
    return SideScore(position, position.SideToMove()) - SideScore(position, Other(position.SideToMove()));
}

}  // namespace torvik::chess
