// The chess-move server: it starts a game from a position, and answers each move with the board's reply, the
// new position and the moves that are legal in it. A position with coins or blockers is played as a coin
// board, any other as chess. Replies are JSON in the shape of the game's MatchState.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "support/JsonFwd.h"

namespace torvik::backend {

struct ChessRequestError : std::runtime_error {
    ChessRequestError(int httpStatus, const std::string& reason)
        : std::runtime_error(reason), status(httpStatus) {}

    // 400 for a bad position or move, 404 for an unknown game.
    int status;
};

class ChessMoveServer {
public:
    // Clients never say that they have left, so beyond `maxGames` the oldest game is forgotten.
    explicit ChessMoveServer(std::size_t maxGames = 10'000) : maxGames_(maxGames) {}

    // Both throw a ChessRequestError, and then change nothing.
    Json NewGame(std::string_view fen);
    Json PlayABotMove(std::string_view gameId, std::string_view move);

private:
    struct Game {
        std::string fen;
        bool isCoinBoard;
    };

    std::size_t maxGames_;
    std::map<std::string, Game, std::less<>> games_;
    std::deque<std::string> idsByAge_;
};

}  // namespace torvik::backend
