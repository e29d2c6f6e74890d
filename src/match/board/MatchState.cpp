#include "match/board/MatchState.h"

#include <fmt/format.h>

#include <cctype>
#include <optional>

#include "support/Json.h"
#include "support/Log.h"
#include "support/Text.h"
#include "support/notation/ChessUtils.h"

namespace torvik::Ondrix {

TORVIK_JSON_FIELDS(MatchState, listLegalMovesLAN, strAIMoveMade, strSimpleFen, boolIsGameOver,
                   strGameResultWhite, uuidGameId);

namespace {

// A puzzle's stored list serves every ply, so after a wrong move it may send a piece onto one of its own
// side, even onto its own king. No move of chess or of a coin board does that.
bool LandsOnItsOwnSide(const std::vector<std::string>& rows, std::string_view move) {
    const auto [fromRow, fromColumn, toRow, toColumn] =
        ChessUtils::MoveToIdx(move, static_cast<int>(rows.size()));
    const char mover = rows.at(static_cast<std::size_t>(fromRow)).at(static_cast<std::size_t>(fromColumn));
    const char target = rows.at(static_cast<std::size_t>(toRow)).at(static_cast<std::size_t>(toColumn));
    const auto isWhite = [](char piece) { return std::isupper(static_cast<unsigned char>(piece)) != 0; };
    const bool isEmpty = mover == ChessUtils::kEmptySquare || target == ChessUtils::kEmptySquare;
    return !isEmpty && isWhite(mover) == isWhite(target);
}

}  // namespace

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
    // One entry that is no move is refused, and the others are played. A list of nothing else cannot be.
    std::optional<NotationError> refusal;
    bool isAnyAccepted = false;
    for (std::string& move : listLegalMovesLAN) {
        // Read as a puzzle's own lists are, so that the legality check and the board's dots agree.
        if (std::string kept = text::WithoutBlanks(move); kept != move) {
            Log::Warning(fmt::format("MatchState :: read the legal move '{}' as '{}'", move, kept));
            move = std::move(kept);
        }
        // A trailing comma in a stored list leaves an empty entry.
        if (move.size() <= 3) continue;
        try {
            ChessMove parsed;
            parsed.InitialiseFromLAN(move, intBoardWidth, intBoardHeight);
            if (!LandsOnItsOwnSide(rows, move)) listCMLegalMoves.push_back(parsed);
            isAnyAccepted = true;
        } catch (const NotationError& error) {
            Log::Warning(fmt::format("MatchState :: refused the legal move '{}'", move));
            if (!refusal) refusal = error;
        }
    }
    if (refusal && !isAnyAccepted) throw NotationError(*refusal);
}

}  // namespace torvik::Ondrix
