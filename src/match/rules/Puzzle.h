// One puzzle as its journey node describes it, read once when the puzzle is set up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "match/journey/script/ScriptFwd.h"

namespace torvik {

namespace OndrixUtils {
enum class MatchModes;
}

struct Puzzle {
    // A mode that is not recognised leaves `previousMode` in force. Throws for a missing node, for a number
    // that is none and for a mode that is no puzzle.
    static Puzzle Read(const PropertyCollection& node, OndrixUtils::MatchModes previousMode);

    bool IsCoinsCollect() const;
    bool IsWinningMove(std::string_view move) const;
    // A move with no entry in the reply list gets the text for no reply.
    std::string ReplyTo(std::string_view move) const;
    // What the player is asked to do.
    std::string Objective() const;

    std::string name;
    OndrixUtils::MatchModes mode{};
    std::string startFen;
    std::string bot;
    int moves = 0;
    int remainCoinsToWin = 0;
    // For every turn of the puzzle in one list, with the board's reply to each at the same place.
    std::vector<std::string> legalMoves;
    std::vector<std::string> replies;
    std::vector<std::string> winningMoves;
};

}  // namespace torvik
