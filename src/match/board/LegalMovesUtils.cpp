/*
 * Hands a position to the move generator and returns the moves it finds, logging the board and the
 * moves on the way.
 */
#include "match/board/LegalMovesUtils.h"

#include <fmt/format.h>

#include "support/Log.h"
#include "support/notation/ChessUtils.h"
#include "support/notation/Generator.h"

namespace torvik::LegalMovesUtils {

std::vector<std::string> Generate(std::string_view fen) {
    const ChessUtils::Generator generator(fen);
    std::vector<std::string> moves = generator.Generate();
    // Expanding the position, drawing the board and joining the moves serve the log alone, so they
    // are skipped when it is off.
    if (Log::IsEnabled(Log::Level::Ordinary)) {
        ChessUtils::PrintBoard(generator.Board(),
                               fmt::format("LegalMovesUtils :: fen = {} :: {}", ChessUtils::FillFen(fen),
                                           generator.IsWhite() ? "White" : "Black"));
        Log::Info(fmt::format("<color=yellow>LegalMovesUtils :: FEN = {} :: Count = {} :: Moves = {}</color>",
                              fen, moves.size(), fmt::join(moves, ",")));
    }
    return moves;
}

}  // namespace torvik::LegalMovesUtils
