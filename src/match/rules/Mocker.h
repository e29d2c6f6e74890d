// Plays the board's side of a puzzle from the lists stored with it, in place of the chess-move server.
#pragma once

#include <string>

#include "match/board/MatchState.h"
#include "match/rules/Puzzle.h"

namespace torvik::Mocker {

// From the puzzle's start position when `fen` is empty.
MatchState GetMockerNewGame(const Puzzle& puzzle, const std::string& fen);

// The game after the player's `move` and the reply to it. A winning move ends a mate as won, and a move with
// no stored reply as lost. A coin board never replies and never ends here.
MatchState MockerModifyStateOnBotMove(const Puzzle& puzzle, MatchState state, const std::string& move);

}  // namespace torvik::Mocker
