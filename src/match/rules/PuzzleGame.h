// The player's game on one puzzle: how it stands, the moves made, and the positions that a retry can go back
// to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "match/board/MatchState.h"
#include "match/rules/Puzzle.h"

namespace torvik {

class PuzzleGame {
public:
    PuzzleGame() = default;
    explicit PuzzleGame(Puzzle puzzle) : puzzle_(std::move(puzzle)) {}

    const Puzzle& GetPuzzle() const { return puzzle_; }
    // Absent until the first Start.
    const std::optional<MatchState>& State() const { return msCurrentQuestionState_; }

    // Both throw for a position or a move that cannot be read; Start also for one that white cannot play.
    void Start(MatchState state);
    void TakeReply(MatchState state);

    void RecordPlayerMove(const std::string& move);
    void RecordPlayerPass();
    void RecordReply(const std::string& move) { movesList_.push_back(move); }
    // A coin board goes back by one move, a mate to its start. Answers the position to start again from.
    std::string TakeBack();

    // The entry of the legal list that moves between those squares. A promotion is the one that wins, if
    // any does, since the player is not asked.
    std::optional<ChessMove> FindLegalMove(GridPoint from, GridPoint to) const;

    const std::string& GameId() const { return uuidGameID_; }
    int PlayerMoves() const { return static_cast<int>(playerLine_.size()); }
    int MovesLeft() const { return puzzle_.moves - PlayerMoves(); }
    const std::optional<std::string>& LastPlayerMove() const { return strLastExecuteMoveByPlayer_; }
    // The player's moves that stand; a pass is an empty text.
    const std::vector<std::string>& PlayerLine() const { return playerLine_; }
    // Entry i is the position after i of them, and the replies.
    const std::vector<std::string>& fenHistory() const { return fenHistory_; }
    // Of both sides, those taken back included.
    const std::vector<std::string>& Moves() const { return movesList_; }

    int GetRemainCoinsCount() const;
    int GetRemainCoinsToWin() const { return puzzle_.remainCoinsToWin; }
    int CoinsRemainToCollectToWin() const;
    bool IsAllCoinsCollected() const { return CoinsRemainToCollectToWin() == 0; }
    bool HasLegalMoves() const {
        return msCurrentQuestionState_ && !msCurrentQuestionState_->listCMLegalMoves.empty();
    }

private:
    Puzzle puzzle_;
    std::optional<MatchState> msCurrentQuestionState_;
    std::string uuidGameID_;
    std::vector<std::string> playerLine_;
    std::vector<std::string> fenHistory_;
    std::vector<std::string> movesList_;
    std::optional<std::string> strLastExecuteMoveByPlayer_;
};

// Both are true of a move that stays on its square; an empty text is a pass too.
bool IsThisMoveAPassMove(const ChessMove& move);
bool IsStringMovePassMove(std::string_view move);

// Absent when the board makes no move, or passes.
std::optional<ChessMove> PlayableReply(const MatchState& state);

}  // namespace torvik
