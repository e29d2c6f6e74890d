// Checks that the stored lists of a mate tell the truth. The game knows no chess: at every ply it accepts
// any move of the legal list that starts on a white piece, plays the reply stored beside it, and declares a
// win for any move of the winning list. The audit walks every sequence that the game would accept.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/chess/Position.h"
#include "backend/protocol/BattleConfig.h"

namespace torvik::puzzles {

struct StoredMove {
    chess::Move move;
    std::optional<chess::Move> reply;
    bool wins = false;
};

struct StoredMate {
    // Throws a NotationError for a record that cannot be read.
    static StoredMate From(const PuzzleConfig& puzzle);

    chess::Position start;
    int length = 1;
    std::vector<StoredMove> list;
};

struct Fault {
    std::string what;
    // The moves that lead to it, as indexes into the list.
    std::vector<std::size_t> path;
};

// The start position: one key and no shorter mate, exactly the legal moves, and a legal reply to each.
std::optional<Fault> AuditStart(const StoredMate& mate);

// Every sequence: a win is a legal mate with no special move on offer along the way, no mate on the board
// is refused, and some sequence wins.
std::optional<Fault> AuditSequences(const StoredMate& mate);

}  // namespace torvik::puzzles
