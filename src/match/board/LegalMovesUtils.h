// The moves on offer on a coin board, which are generated rather than stored with the puzzle.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvik::LegalMovesUtils {

// Throws a NotationError for a bad position.
std::vector<std::string> Generate(std::string_view fen);

}  // namespace torvik::LegalMovesUtils
