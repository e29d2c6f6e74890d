// Where a puzzle's game and the board's replies come from: the lists stored with the puzzle, or the
// chess-move server. An absent answer means that the server failed, and that the player has been told.
#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "match/rules/PuzzleGame.h"

namespace torvik::ReplySource {

Task<std::optional<MatchState>> NewGame(Puzzle puzzle, std::string fen);
// The reply to the player's last move.
Task<std::optional<MatchState>> Reply(PuzzleGame game);
// Throws the error for an answer that comes after the puzzle has ended.
[[noreturn]] void RefuseLateAnswer();

}  // namespace torvik::ReplySource
