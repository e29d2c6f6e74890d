/*
 * Judges a forced mate by White: how hard it is to find and how untidy its board looks. Rate adds
 * points for the crowd on the board, for tempting wrong checks, for how unusual each move is and
 * for the final net around the king, then maps the sum to a rating. Untidiness and PatternOf stand
 * apart from that sum, one counting oddities in the starting position and the other giving a short
 * label to the finish. ToRating also serves puzzles without a mate, so every rating has the same
 * steps and limits.
 */
#include "tools/puzzles/Difficulty.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "backend/chess/Evaluation.h"
#include "backend/chess/LegalMoves.h"

namespace torvik::puzzles {
namespace {

using namespace chess;

int ClutterPoints(const Position& position) {
    const int choices = static_cast<int>(LegalMoves(position).size());
    // Twelve pieces and 25 choices count as neutral, and a barer board scores below zero. Sixteen
    // pieces with 30 choices give 104 + 25 = 129.
    return 26 * (Count(position.Occupied()) - 12) + 5 * (choices - 25);
}

// Wrong checks tempt the more when they capture, or leave a single way out.
int DecoyPoints(const Position& position, Move right) {
    int points = 0;
    for (const Move move : LegalMoves(position)) {
        const Position next = position.After(move);
        if (move == right || !next.IsInCheck()) continue;
        points +=
            50 + (LegalMoves(next).size() == 1 ? 35 : 0) + (position.KindAt(move.to) != NoKind ? 25 : 0);
    }
    // A check that captures and leaves one reply is worth 110, so the cap is reached after six of
    // those.
    return std::min(points, 600);
}

int MovePoints(const Position& position, Move move) {
    // Indexed by Kind, so the order of the numbers must follow that enum.
    constexpr int kByPiece[] = {180, 150, 150, 0, 20, 200};
    const Position next = position.After(move);
    const Bitboard checkers = next.Attackers(White, next.KingOf(Black));
    const bool isDiagonal = FileOf(move.from) != FileOf(move.to) && RankOf(move.from) != RankOf(move.to);

    int points = kByPiece[position.KindAt(move.from)];
    // A move that gives no check is the hardest to think of. The next test finds a check from a
    // piece other than the one that landed, and the third a step backwards.
    if (!checkers) points += 300;
    if (checkers & ~Bit(move.to)) points += 250;
    if (RankOf(move.to) < RankOf(move.from)) points += 140;
    if (isDiagonal && Distance(move.from, move.to) >= 4) points += 80;
    return points;
}

// Whether a black piece seems to take the checker or step between, and only a pin stops it.
bool HasPinnedDefender(const Position& mate) {
    const Square king = mate.KingOf(Black);
    // Takes the first checker without asking whether there is one, so the position must be a
    // check.
    const Square checker = *Each{mate.Attackers(White, king)};
    Bitboard defenders = mate.Attackers(Black, checker);
    for (const Square gap : Each{Between(king, checker)}) {
        // Pawns are left out here because they attack sideways but step between by moving straight
        // ahead.
        defenders |= mate.Attackers(Black, gap) & ~mate.Pieces(Black, Pawn);
    }
    // In a mate none of these defenders can really move there, so one that remains must be held
    // back. The king is not counted.
    return (defenders & ~Bit(king)) != 0;
}

// What it takes to see that the king has no way out.
int NetPoints(const Position& mate) {
    const Square king = mate.KingOf(Black);
    const Bitboard flights = Attacks(King, king, 0) & ~mate.Pieces(Black);
    Bitboard keepers = 0;
    // The king is lifted off the board for this, or he would shield the squares behind him from a
    // rook, bishop or queen that checks along the line.
    for (const Square flight : Each{flights})
        keepers |= mate.Attackers(White, flight, mate.Occupied() & ~Bit(king));
    // The first two keepers are free and at most three more count. Three flights and three keepers
    // with the king on his back rank give 75 + 70 = 145, before any pinned defender.
    return 25 * Count(flights) + 70 * std::clamp(Count(keepers) - 2, 0, 3) + (RankOf(king) < 7 ? 60 : 0) +
           (HasPinnedDefender(mate) ? 260 : 0);
}

// The two mates that everybody looks for first: the queen stepping up to the king, and the back rank.
bool IsStockMate(const Position& position, Move move) {
    const Square king = position.KingOf(Black);
    const Kind kind = position.KindAt(move.from);
    if (RankOf(king) != 7 || kind < Rook || kind == King || HasPinnedDefender(position.After(move)))
        return false;
    // Sideways or forward steps count as stepping up; a queen that drops back beside the king does
    // not.
    const bool isClose = Distance(move.to, king) == 1 && RankOf(move.to) >= RankOf(move.from);
    return (kind == Queen && isClose) || (RankOf(move.to) == 7 && RankOf(move.from) < 7);
}

}  // namespace

int ToRating(double points) {
    // Rounds to the nearest ten before clamping: 1234 becomes 1230.
    return std::clamp(10 * static_cast<int>(std::lround(points / 10)), kLowestRating, kHighestRating);
}

int Rate(const MateLine& line) {
    const int last = line.Length() - 1;
    // A mate in one starts from 0 here and a mate in three from 400. The net is judged on the
    // position after the last move.
    int points = 200 * last - 100 * line.FutileBlocks() + ClutterPoints(line.start) +
                 NetPoints(line.Before(last).After(line.moves[last]));
    for (int index = 0; index <= last; ++index) {
        const Position position = line.Before(index);
        const int toFind = DecoyPoints(position, line.moves[index]) + MovePoints(position, line.moves[index]);
        // Once on the right track, the rest comes more easily.
        points += index == 0 ? toFind : toFind / 3;
    }
    // A stock mate keeps three fifths of its points, and only when it comes on the first move: 300
    // becomes 180.
    if (last == 0 && IsStockMate(line.start, line.moves[0])) points = points * 3 / 5;
    // The scale is set so that the mates of a few thousand games span the range.
    return ToRating(430 + 1.5 * points);
}

int Untidiness(const MateLine& line) {
    const Position& position = line.start;
    int faults = 0;
    for (const Colour side : {White, Black}) {
        const Bitboard pieces =
            position.Pieces(side) & ~position.Pieces(side, Pawn) & ~position.Pieces(side, King);
        for (const Square square : Each{pieces}) {
            // Adds one for each piece that is attacked and has no defender. Pawns and kings were
            // left out above.
            faults += position.Attackers(Other(side), square) && !position.Attackers(side, square);
        }
        const bool kingHasStrolled =
            position.Pieces(side, King) & (Bit(SeenBy(side, 5)) | Bit(SeenBy(side, 6)));
        if (kingHasStrolled && (position.Pieces(side, Rook) & Bit(SeenBy(side, 7))))
            faults += side == White ? 3 : 1;
    }
    const Square king = position.KingOf(White);
    // While Black has a queen, White's king costs a fault for each rank he has climbed, and one
    // more on the three files from d to f. On e3 that makes three.
    if (position.Pieces(Black, Queen)) faults += RankOf(king) + (FileOf(king) >= 3 && FileOf(king) <= 5);
    return faults + std::abs(Material(position, White) - Material(position, Black)) / 250;
}

std::string PatternOf(const MateLine& line) {
    // Looks at the last move alone, so lines of different length with the same finish share a
    // pattern.
    const Position position = line.Before(line.Length() - 1);
    const Move move = line.moves.back();
    return fmt::format("{}{}{}", kKindLetters[position.KindAt(move.from)], SquareText(move.to),
                       SquareText(position.KingOf(Black)));
}

}  // namespace torvik::puzzles
