// Which two moves a hint shows: one that leads to the win and one other, so that the player still chooses.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace torvik {

// Either is empty when the puzzle has no such move.
struct HintMoves {
    std::string bestMove;
    std::string secondBestMove;

    bool operator==(const HintMoves&) const = default;
};

// Draws an index below `count`.
using PickIndex = std::function<std::size_t(std::size_t count)>;

// The lists cover every turn of a puzzle, so only moves that start on a white piece in `fen` are shown. For a
// winning move that is still some turns away, that is the move which brings its piece there.
HintMoves ChooseHintMoves(std::string_view fen, const std::vector<std::string>& legalMoves,
                          const std::vector<std::string>& winningMoves, const PickIndex& pick);

}  // namespace torvik
