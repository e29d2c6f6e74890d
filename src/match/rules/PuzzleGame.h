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
    const std::optional<MatchState>& State() const { return state_; }

    // Both throw for a position or a move that cannot be read; Start also for one that white cannot play.
    void Start(MatchState state);
    void TakeReply(MatchState state);

    void RecordPlayerMove(const std::string& move);
    void RecordReply(const std::string& move) { movesList_.push_back(move); }
    // A coin board goes back by one move, a mate to its start. Answers the position to start again from.
    std::string TakeBack();

    // The entry of the legal list that moves between those squares. A promotion is the one that wins, if
    // any does, since the player is not asked.
    std::optional<ChessMove> FindLegalMove(GridPoint from, GridPoint to) const;

    const std::string& GameId() const { return uuidGameID_; }
    int PlayerMoves() const { return intTotalPlayerMoves_; }
    int MovesLeft() const { return puzzle_.moves - intTotalPlayerMoves_; }
    const std::optional<std::string>& LastPlayerMove() const { return strLastExecuteMoveByPlayer_; }
    // Of both sides, those taken back included.
    const std::vector<std::string>& Moves() const { return movesList_; }

    int GetRemainCoinsCount() const;
    int CoinsRemainToCollectToWin() const;
    bool IsAllCoinsCollected() const { return CoinsRemainToCollectToWin() == 0; }
    bool HasLegalMoves() const { return state_ && !state_->listCMLegalMoves.empty(); }

private:
    Puzzle puzzle_;
    std::optional<MatchState> state_;
    std::string uuidGameID_;
    // Entry i is the position after i moves of the player.
    std::vector<std::string> fenHistory_;
    std::vector<std::string> movesList_;
    std::optional<std::string> strLastExecuteMoveByPlayer_;
    int intTotalPlayerMoves_ = 0;
};

}  // namespace torvik
