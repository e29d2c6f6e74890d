// The puzzle being played: its position, the moves on offer and how the game stands. It comes from the
// chess-move server as JSON, or is built locally from the puzzle's stored lists.
#pragma once

#include <string>
#include <vector>

#include "match/board/ChessMove.h"
#include "support/JsonFwd.h"

namespace torvik {
namespace Ondrix {

struct MatchState {
    // Works out the derived fields. Throws a NotationError for a bad position or move.
    void DigestFreshData();

    std::vector<std::string> listLegalMovesLAN;
    // The reply just made, or "(none)" or "no_move".
    std::string strAIMoveMade;
    std::string strSimpleFen;
    bool boolIsGameOver = false;
    // "*" while running, then "1-0" (solved), "0-1" or "1/2-1/2".
    std::string strGameResultWhite;
    std::string uuidGameId;

    // Derived, and no part of the JSON.
    std::vector<ChessMove> listCMLegalMoves;
    std::string strCurrentTurn;
    std::string strCastlingRights;
    // One character a square, row by row from the top.
    std::string strPieceFen;
    int intBoardWidth = 0;
    int intBoardHeight = 0;
};
TORVIK_JSON_RECORD(MatchState);

}  // namespace Ondrix

using Ondrix::MatchState;

}  // namespace torvik
