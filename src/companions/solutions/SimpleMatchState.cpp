#include "companions/solutions/SimpleMatchState.h"

#include "support/Json.h"
#include "support/notation/ChessUtils.h"

namespace torvik::Solutions {

SimpleMatchState::SimpleMatchState(std::string position) : fen(std::move(position)) {
    const std::vector<std::string> rows = ChessUtils::ReadRows(fen);
    for (const std::string& row : rows) pieceFen += row;
    width = static_cast<int>(rows.front().size());
    height = static_cast<int>(rows.size());
}

TORVIK_JSON_FIELDS(SimpleMatchState, fen, pieceFen, width, height);

}  // namespace torvik::Solutions
