/*
 * Builds the match states that a server would send, out of the puzzle's own data. GetMockerNewGame
 * gives the first state, and the caller passes the latest one back to MockerModifyStateOnBotMove
 * with each player move, as nothing is kept here between calls. Coin boards have their moves
 * generated anew for each position, while a mate keeps its one stored list throughout.
 */
#include "match/rules/Mocker.h"

#include <fmt/format.h>

#include <cctype>

#include "match/board/LegalMovesUtils.h"
#include "support/Log.h"
#include "support/notation/ChessUtils.h"

namespace torvik::Mocker {
namespace {

// A reply is stored for one position. After a wrong move later in the line its piece may have gone, and
// playing it would wipe whatever stands on its target, black's king included.
bool StillFits(const std::string& fen, const std::string& reply) {
    // Must come first: the text for no move names no squares that could be looked up below.
    if (ChessUtils::MeansNoMove(reply)) return true;
    const std::vector<std::string> rows = ChessUtils::ReadRows(fen);
    const auto [fromRow, fromColumn, toRow, toColumn] =
        ChessUtils::MoveToIdx(reply, static_cast<int>(rows.size()));
    const bool isPass = fromRow == toRow && fromColumn == toColumn;
    // Lower case is black, so the reply needs a black piece on its first square and none on its
    // target.
    return isPass || (std::islower(rows[fromRow].at(fromColumn)) && !std::islower(rows[toRow].at(toColumn)));
}

}  // namespace

MatchState GetMockerNewGame(const Puzzle& puzzle, const std::string& fen) {
    Log::Info("Mocker :: curr node = " + puzzle.name);
    const std::string& position = fen.empty() ? puzzle.startFen : fen;
    return {.listLegalMovesLAN =
                puzzle.IsCoinsCollect() ? LegalMovesUtils::Generate(position) : puzzle.legalMoves,
            .strSimpleFen = position,
            .strGameResultWhite = "*",
            .uuidGameId = "dummy-game-id"};
}

MatchState MockerModifyStateOnBotMove(const Puzzle& puzzle, MatchState state, const std::string& move) {
    Log::Info(fmt::format("Mocker :: MockerModifyStateOnBotMove :: lastMove = {} :: {}", move, puzzle.name));
    // The game-over flag and the result stay as they were here; JudgeCoins works out a coin
    // board's end from coins and moves.
    if (puzzle.IsCoinsCollect()) {
        state.strAIMoveMade = ChessUtils::kNoMove;
        state.strSimpleFen = ChessUtils::UpdateFenOnMove(state.strSimpleFen, move, false);
        state.listLegalMovesLAN = LegalMovesUtils::Generate(state.strSimpleFen);
        return state;
    }
    state.strAIMoveMade = puzzle.ReplyTo(move);
    state.strSimpleFen = ChessUtils::UpdateFenOnMove(state.strSimpleFen, move, true);
    // Tested on the board after the player's move, which is the one the reply is played on. A
    // reply that no longer fits counts as none, and so loses the puzzle unless the move itself
    // wins.
    if (!StillFits(state.strSimpleFen, state.strAIMoveMade)) state.strAIMoveMade = ChessUtils::kNoReply;
    state.strSimpleFen = ChessUtils::UpdateFenOnMove(state.strSimpleFen, state.strAIMoveMade, true);
    const bool hasWon = puzzle.IsWinningMove(move);
    if (hasWon || ChessUtils::MeansNoMove(state.strAIMoveMade)) {
        state.boolIsGameOver = true;
        // A winning move often has no reply either, so the win has to take precedence over the
        // missing reply.
        state.strGameResultWhite = hasWon ? "1-0" : "0-1";
    }
    return state;
}

}  // namespace torvik::Mocker
