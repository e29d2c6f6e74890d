// The move that the hint would show at the start of the latest puzzle, which the tutorial's hand follows. The
// booster bar publishes it; it outlives the battle, and is empty until there has been a puzzle.
#pragma once

#include <string>

namespace torvik {

const std::string& HintedMove();
void PublishHintedMove(std::string move);

}  // namespace torvik
