#pragma once

#include <string>

#include "support/JsonFwd.h"

namespace torvik::Solutions {

// Just what stands where in a position.
struct SimpleMatchState {
    SimpleMatchState() = default;
    // Throws a NotationError for a position that cannot be read.
    explicit SimpleMatchState(std::string position);

    std::string fen;
    // One character a square, row by row from the top.
    std::string pieceFen;
    int width = 0;
    int height = 0;
};
TORVIK_JSON_RECORD(SimpleMatchState);

}  // namespace torvik::Solutions
