#include "tools/puzzles/MateWriter.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/chess/LegalMoves.h"
#include "backend/chess/Search.h"
#include "support/notation/ChessUtils.h"
#include "tools/puzzles/Dice.h"
#include "tools/puzzles/Difficulty.h"
#include "tools/puzzles/MateAudit.h"

namespace torvik::puzzles {
namespace {

using namespace chess;

constexpr std::size_t kRepliesKept = 8;
constexpr int kMostRepairs = 150;

// Black's best answers to a wrong move, none of which leaves a mate within the moves that remain.
std::vector<Move> Refutations(const Position& position, int movesLeft) {
    std::vector<Move> replies;
    for (const Move reply : RankedMoves(position)) {
        if (replies.size() == kRepliesKept) break;
        if (!position.IsSpecial(reply) && !CanMate(position.After(reply), movesLeft))
            replies.push_back(reply);
    }
    return replies;
}

class ListBuilder {
public:
    explicit ListBuilder(const MateLine& line) : line_(line), mate_{line.start, line.Length(), {}} {
        for (int ply = 0; ply < line.Length(); ++ply) {
            const bool wins = ply + 1 == line.Length();
            Add(line.moves[ply], wins ? std::vector<Move>{} : std::vector{line.replies[ply]}, wins);
        }
        for (int ply = 0; ply < line.Length(); ++ply) AddWrongMoves(ply);
    }

    // A reply is stored once and played at any ply, so it may spoil some other sequence. Then one reply
    // along that sequence gives way to the next best.
    std::optional<StoredMate> Build() {
        Dice dice(0, 0);
        for (int repair = 0; repair < kMostRepairs; ++repair) {
            std::optional<Fault> fault = AuditSequences(mate_);
            if (!fault) return AuditStart(mate_) ? std::nullopt : std::optional(mate_);

            std::erase_if(fault->path, [&](std::size_t index) { return replies_[index].size() < 2; });
            if (fault->path.empty()) break;
            const std::size_t index = dice.Pick(fault->path);
            std::ranges::rotate(replies_[index], replies_[index].begin() + 1);
            mate_.list[index].reply = replies_[index].front();
        }
        return std::nullopt;
    }

private:
    // After the first ply only the piece that has moved can be given new moves. It gets all of them, or the
    // board's dots would give the solution away.
    void AddWrongMoves(int ply) {
        const Position position = line_.Before(ply);
        for (const Move move : LegalMoves(position)) {
            if (move == line_.moves[ply] || (ply > 0 && move.from != line_.moves[ply].from)) continue;
            std::vector<Move> replies =
                Refutations(position.After(move), std::max(1, line_.Length() - ply - 1));
            if (replies.empty()) replies = Refutations(position.After(move), line_.Length() - ply - 1);
            if (ply + 1 < line_.Length()) PreferLasting(replies, move, line_.Before(ply + 1), position);
            Add(move, std::move(replies), false);
        }
    }

    // The player may also try the move one ply later, so a reply that is still legal then is better.
    static void PreferLasting(std::vector<Move>& replies, Move move, const Position& later,
                              const Position& now) {
        if (replies.empty() || now.After(move).KindAt(replies.front().to) != NoKind || !IsLegal(later, move))
            return;
        const auto lasting =
            std::ranges::find_if(replies, [&](Move reply) { return IsLegal(later.After(move), reply); });
        if (lasting != replies.end()) std::rotate(replies.begin(), lasting, lasting + 1);
    }

    void Add(Move move, std::vector<Move> replies, bool wins) {
        mate_.list.push_back({move, replies.empty() ? std::nullopt : std::optional(replies.front()), wins});
        replies_.push_back(std::move(replies));
    }

    const MateLine& line_;
    StoredMate mate_;
    // For each entry of the list, the replies to choose from.
    std::vector<std::vector<Move>> replies_;
};

}  // namespace

std::optional<PuzzleConfig> WriteMate(const MateLine& line) {
    const std::optional<StoredMate> mate = ListBuilder(line).Build();
    if (!mate) return std::nullopt;

    std::vector<std::string> moves;
    std::vector<std::string> replies;
    for (const StoredMove& entry : mate->list) {
        moves.push_back(entry.move.Text());
        replies.push_back(entry.reply ? entry.reply->Text() : std::string(ChessUtils::kNoReply));
    }
    return PuzzleConfig{
        .strMode = fmt::format("MateIn{}", line.Length()),
        .strStartFen = line.start.Fen(),
        .elo = std::to_string(Rate(line)),
        .intMoves = line.Length(),
        .objText = fmt::format("Checkmate in {} Move{}", line.Length(), line.Length() > 1 ? "s" : ""),
        .legalMoves = fmt::to_string(fmt::join(moves, ",")),
        .winMoves = line.moves.back().Text(),
        .aiMoves = fmt::to_string(fmt::join(replies, ",")),
    };
}

}  // namespace torvik::puzzles
