#include "match/board/MatchState.h"

#include <fmt/format.h>

#include "support/Json.h"
#include "support/Log.h"
#include "support/Text.h"
#include "support/notation/ChessUtils.h"

namespace torvik::Ondrix {

TORVIK_JSON_FIELDS(MatchState, listLegalMovesLAN, strAIMoveMade, strSimpleFen, boolIsGameOver,
                   strGameResultWhite, uuidGameId);

void MatchState::DigestFreshData() {
    const std::vector<std::string> fields = text::Split(ChessUtils::FillFen(strSimpleFen), ' ');
    if (!fields[0].empty() && fields[0].find_first_not_of("0123456789") == std::string::npos) {
        throw NotationError(
            "ERROR: We still got numbers in the strPiecesFen after doing all the expansions.");
    }
    const std::vector<std::string> rows = ChessUtils::ReadRows(strSimpleFen);
    Log::Info(fmt::format("intBoardHeightMeasure{}", rows.size()));
    Log::Info(fmt::format("intBoardBreadthMeasure{}", rows.front().size()));
    if (fields.size() < 3) throw NotationError("The position has fewer than three fields");

    strCurrentTurn = text::Trim(fields[1]);
    strCastlingRights = text::Trim(fields[2]);
    intBoardHeight = static_cast<int>(rows.size());
    intBoardWidth = static_cast<int>(rows.front().size());
    strPieceFen = fmt::to_string(fmt::join(rows, ""));

    listCMLegalMoves.clear();
    for (const std::string& move : listLegalMovesLAN) {
        // A trailing comma in a stored list leaves an empty entry.
        if (move.size() > 3)
            listCMLegalMoves.emplace_back().InitialiseFromLAN(move, intBoardWidth, intBoardHeight);
    }
}

}  // namespace torvik::Ondrix
