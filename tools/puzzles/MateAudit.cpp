/*
 * Joins a puzzle's comma-separated lists into one table of moves, replies and winning flags, then
 * tests that table against chess. AuditStart judges the first position alone. AuditSequences walks
 * depth first through the moves the game would accept, shifting pieces without regard to the
 * rules, and replays each win it meets from the start by the rules. Both return the first fault
 * found, or nothing. A fault names its moves by index into the table, so the table's order must
 * not change while the fault is in use.
 */
#include "tools/puzzles/MateAudit.h"

#include <algorithm>

#include "backend/chess/LegalMoves.h"
#include "backend/chess/Search.h"
#include "support/Text.h"
#include "support/notation/ChessUtils.h"

namespace torvik::puzzles {
namespace {

using namespace chess;

// The target square is not looked at: a1a8 passes with any white piece on a1, even one that cannot
// move that way.
bool IsAccepted(const Position& board, Move move) {
    return (board.Pieces(White) & Bit(move.from)) != 0;
}

bool HasSpecialMove(const Position& position) {
    return std::ranges::any_of(LegalMoves(position), [&](Move move) { return position.IsSpecial(move); });
}

// A missing reply is true only when the side to move has no legal move at all, as after mate or
// stalemate.
bool IsReplyTrue(const Position& position, std::optional<Move> reply) {
    return reply ? IsLegal(position, *reply) && !position.IsSpecial(*reply) : !HasLegalMove(position);
}

// Keeps a reference to the mate, which must outlive the walk. `path_` holds the entries chosen so
// far, and a fault leaves it filled, so each object serves for one run.
class SequenceWalk {
public:
    explicit SequenceWalk(const StoredMate& mate) : mate_(mate) {}

    std::optional<Fault> Run() {
        if (std::optional<std::string> fault = Visit(mate_.start)) return Fault{*fault, path_};
        if (!hasWon_) return Fault{"no sequence wins", {}};
        return std::nullopt;
    }

private:
    // `board` is what the player sees, which after a stale reply need not be a chess position at all.
    std::optional<std::string> Visit(const Position& board) {
        if (RefusesAMate(board)) return "a mate is refused";
        // With a length of 2, the empty path gives 0 + 1, not yet the last move, and a path of one
        // gives 2. On the last move only winning entries matter, as no further board follows.
        const bool isLastMove = std::ssize(path_) + 1 == mate_.length;
        for (std::size_t index = 0; index < mate_.list.size(); ++index) {
            const StoredMove& entry = mate_.list[index];
            if (!entry.wins && (isLastMove || !entry.reply)) continue;
            if (!IsAccepted(board, entry.move)) continue;
            path_.push_back(index);
            auto fault =
                entry.wins ? JudgeWin() : Visit(board.AfterLifting(entry.move).AfterLifting(*entry.reply));
            // Returning before the pop keeps the offending moves in `path_` for Run to report.
            if (fault) return fault;
            path_.pop_back();
        }
        return std::nullopt;
    }

    // An unsound board is passed over, since mate means nothing there. Elsewhere a mate in one
    // counts as refused if it is absent from the list or not marked as winning.
    bool RefusesAMate(const Position& board) const {
        if (!board.IsSound()) return false;
        return std::ranges::any_of(MatingKeys(board, 1), [&](Move move) {
            const auto entry = std::ranges::find(mate_.list, move, &StoredMove::move);
            return entry == mate_.list.end() || !entry->wins;
        });
    }

    // Replays the path by the rules of chess.
    std::optional<std::string> JudgeWin() {
        // Starts afresh because the board in Visit may have been reached by moves that chess
        // forbids.
        Position position = mate_.start;
        for (const std::size_t index : path_) {
            const StoredMove& entry = mate_.list[index];
            if (!IsLegal(position, entry.move)) return "an illegal sequence wins";
            const Position moved = position.After(entry.move);
            if (HasSpecialMove(position) || HasSpecialMove(moved)) return "a special move is on offer";
            if (entry.wins && !IsCheckmate(moved)) return "a sequence wins without mate";
            // For a winning entry this also demands that no reply is stored, since none is legal
            // after mate.
            if (!IsReplyTrue(moved, entry.reply)) return "an illegal sequence wins";
            if (entry.reply) position = moved.After(*entry.reply);
        }
        hasWon_ = true;
        return std::nullopt;
    }

    const StoredMate& mate_;
    std::vector<std::size_t> path_;
    bool hasWon_ = false;
};

}  // namespace

StoredMate StoredMate::From(const PuzzleConfig& puzzle) {
    const std::vector<std::string> moves = text::Split(puzzle.legalMoves, ',');
    const std::vector<std::string> replies = text::Split(puzzle.aiMoves, ',');
    if (replies.size() != moves.size()) throw NotationError("The replies do not match the moves in number");

    StoredMate mate{Position::FromFen(puzzle.strStartFen), puzzle.intMoves, {}};
    for (std::size_t index = 0; index < moves.size(); ++index) {
        StoredMove& entry = mate.list.emplace_back(StoredMove{Move::FromText(moves[index])});
        if (replies[index] != ChessUtils::kNoReply) entry.reply = Move::FromText(replies[index]);
    }
    for (const std::string& move : text::Split(puzzle.winMoves, ',')) {
        // The search stops at the first entry for a move, so a second entry for the same move
        // stays unmarked.
        const auto entry = std::ranges::find(mate.list, Move::FromText(move), &StoredMove::move);
        if (entry == mate.list.end()) throw NotationError("A winning move is not in the legal list");
        entry->wins = true;
    }
    return mate;
}

std::optional<Fault> AuditStart(const StoredMate& mate) {
    if (mate.start.SideToMove() != White) return Fault{"black is to move", {}};
    if (CanMate(mate.start, mate.length - 1)) return Fault{"there is a shorter mate", {}};
    if (MatingKeys(mate.start, mate.length).size() != 1) return Fault{"there is not exactly one key", {}};

    std::vector<Move> accepted;
    for (const StoredMove& entry : mate.list) {
        if (IsAccepted(mate.start, entry.move)) accepted.push_back(entry.move);
    }
    // Order is free, but a missing, extra or repeated move fails. Entries that start on a square
    // without a white piece were left out above, as they serve later plies.
    if (!std::ranges::is_permutation(accepted, LegalMoves(mate.start))) {
        return Fault{"the accepted moves are not the legal ones", {}};
    }
    for (std::size_t index = 0; index < mate.list.size(); ++index) {
        const StoredMove& entry = mate.list[index];
        if (IsAccepted(mate.start, entry.move) && !IsReplyTrue(mate.start.After(entry.move), entry.reply)) {
            return Fault{"a reply is not legal", {index}};
        }
    }
    return std::nullopt;
}

std::optional<Fault> AuditSequences(const StoredMate& mate) {
    return SequenceWalk(mate).Run();
}

}  // namespace torvik::puzzles
