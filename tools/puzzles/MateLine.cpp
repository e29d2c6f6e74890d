/*
 * Looks for a short mate that would make a fair puzzle and writes out its line of play.
 * FindMateLine drops boards that do not resemble a game before any search is made, then settles
 * the length of the mate. Complete follows it one white move at a time, and turns to black's next
 * defence when a branch fails. A mate can therefore exist and still give no line. The finished
 * line can be replayed to any of white's moves or mirrored.
 */
#include "tools/puzzles/MateLine.h"

#include <algorithm>

#include "backend/chess/Evaluation.h"
#include "backend/chess/LegalMoves.h"
#include "backend/chess/Search.h"
#include "support/Text.h"

namespace torvik::puzzles {
namespace {

using namespace chess;

// A player who sees this would expect to castle, and the board would refuse.
bool SeemsAbleToCastle(const Position& position, Colour side) {
    const Square king = position.KingOf(side);
    if (king != SeenBy(side, 4)) return false;
    // For a king on square 4 these are squares 0 and 7, the corners of its rank. Castling rights
    // are not asked about, since the player sees only the pieces.
    for (const Square rook : Each{position.Pieces(side, Rook) & (Bit(king - 4) | Bit(king + 3))}) {
        if (!(Between(king, rook) & position.Occupied())) return true;
    }
    return false;
}

bool HasNaturalArmy(const Position& position, Colour side) {
    const Bitboard pawns = position.Pieces(side, Pawn);
    int doubled = 0;
    // Three pawns on one file add 2, which is already too many. Without the floor of 0, an empty
    // file would add -1 and hide a doubled pawn elsewhere.
    for (int file = 0; file < 8; ++file) doubled += std::max(0, Count(pawns & FileMask(file)) - 1);
    const bool aboutToPromote = pawns & RankMask(side == White ? 6 : 1);
    return Count(pawns) >= 2 && doubled <= 1 && !aboutToPromote && Count(position.Pieces(side, Queen)) <= 1 &&
           !SeemsAbleToCastle(position, side);
}

// A game still in the balance: a mate means little when white would win anyway.
bool LooksLikeAGame(const Position& position) {
    // Positive when white is ahead, so white may be 600 behind but only 350 in front.
    const int lead = Material(position, White) - Material(position, Black);
    return lead >= -600 && lead <= 350 && !position.IsInCheck() && HasNaturalArmy(position, White) &&
           HasNaturalArmy(position, Black);
}

bool IsKingUnderFire(const Position& position) {
    for (const Square square : Each{Attacks(King, position.KingOf(Black), 0)}) {
        if (position.Attackers(White, square)) return true;
    }
    return false;
}

// 0 when none is found. Deeper searches are dear, so they are made only where they are likely to pay.
int ShortestMate(const Position& position) {
    if (CanMate(position, 1)) return 1;
    const std::vector<Move> moves = LegalMoves(position);
    const auto matesByCheckIn = [&](int length) {
        return std::ranges::any_of(moves, [&](Move move) {
            return position.After(move).IsInCheck() && ForcesMate(position, move, length);
        });
    };
    // With no white attack beside black's king, a mate in two counts only if it starts with a
    // check; a quiet one yields 0. Under fire, quiet mates in two are found as well, and the check
    // is required only for three.
    if (!IsKingUnderFire(position)) return matesByCheckIn(2) ? 2 : 0;
    if (CanMate(position, 2)) return 2;
    return matesByCheckIn(3) ? 3 : 0;
}

// Adds the only mating move of `position` to the line, and goes on through black's best fitting defence.
std::optional<MateLine> Complete(MateLine line, const Position& position, int movesLeft) {
    const std::vector<Move> keys = MatingKeys(position, movesLeft);
    // A second key would spoil the puzzle. The next move must also start where the last one ended:
    // after a1a7, only a key from a7 keeps to the same piece.
    if (keys.size() != 1 || (!line.moves.empty() && keys[0].from != line.moves.back().to))
        return std::nullopt;
    line.moves.push_back(keys[0]);
    if (movesLeft == 1) return line;

    const Position attacked = position.After(keys[0]);
    for (const Move defence : RankedMoves(attacked)) {
        // Skips defences that lose too soon. In a mate in three, two moves remain after the key,
        // so a defence that allows mate in 3 - 2 = 1 would cut the line short.
        if (CanMate(attacked.After(defence), movesLeft - 2)) continue;
        MateLine longer = line;
        longer.replies.push_back(defence);
        if (auto whole = Complete(std::move(longer), attacked.After(defence), movesLeft - 1)) return whole;
    }
    return std::nullopt;
}

}  // namespace

Position MateLine::Before(int index) const {
    Position position = start;
    // Each step needs a reply, so `index` must stay below the number of moves; 0 gives the start
    // itself.
    for (int played = 0; played < index; ++played)
        position = position.After(moves[played]).After(replies[played]);
    return position;
}

int MateLine::FutileBlocks() const {
    int blocks = 0;
    for (int index = 1; index < Length(); ++index) blocks += moves[index].to == replies[index - 1].to;
    return blocks;
}

MateLine MateLine::Mirrored() const {
    const std::string fen = start.Fen();
    const std::size_t end = fen.find(' ');
    // Only the rows are reversed, and the fields after the first space are kept. Digits are single
    // characters, so "r4k2" turns into "2k4r". The moves follow through ^ 7, which flips the file
    // and keeps the rank: square 4 becomes 3.
    std::string rows;
    for (const std::string& row : text::Split(fen.substr(0, end), '/'))
        rows += (rows.empty() ? "" : "/") + std::string(row.rbegin(), row.rend());
    const auto mirror = [](Move move) { return Move{move.from ^ 7, move.to ^ 7, move.promotion}; };

    MateLine mirrored{.start = Position::FromFen(rows + fen.substr(end))};
    std::ranges::transform(moves, std::back_inserter(mirrored.moves), mirror);
    std::ranges::transform(replies, std::back_inserter(mirrored.replies), mirror);
    return mirrored;
}

std::optional<MateLine> FindMateLine(const Position& position) {
    const int length = LooksLikeAGame(position) ? ShortestMate(position) : 0;
    if (length == 0) return std::nullopt;
    return Complete({.start = position}, position, length);
}

int Distance(Square first, Square second) {
    // A diagonal step covers a file and a rank at once, so the larger gap decides: a1 to c8 is 2
    // files and 7 ranks, hence 7.
    return std::max(std::abs(FileOf(first) - FileOf(second)), std::abs(RankOf(first) - RankOf(second)));
}

}  // namespace torvik::puzzles
