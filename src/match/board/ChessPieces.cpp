/*
 * Converts pieces between enum values and letters through one string, where a letter's position is
 * its piece's value, so the string and the enum must change together. Upper case is white and
 * lower case black.
 */
#include "match/board/ChessPieces.h"

#include <fmt/format.h>

#include "support/notation/ChessUtils.h"

namespace torvik::OndrixUtils {
namespace {

// In the order of ChessPieces.
constexpr std::string_view kLetters = "KkQqrRNnBbPpCcXx.";
constexpr std::string_view kUnknownPiece =
    "ERROR: Could not recognise the piece while trying to encode a FEN.";

}  // namespace

// The check comes first because FenAlphaPieceToEnum answers Empty for an unknown letter, just as
// it does for a dot.
ChessPieces ChessPiecesCharsToEnums(char letter) {
    if (kLetters.find(letter) == std::string_view::npos) {
        throw NotationError(fmt::format("{} piece = {}", kUnknownPiece, letter));
    }
    return FenAlphaPieceToEnum(letter);
}

char ChessPiecesEnumToChars(ChessPieces piece) {
    const auto index = static_cast<std::size_t>(piece);
    if (index >= kLetters.size()) {
        throw NotationError(fmt::format("{} Piece = {}", kUnknownPiece, static_cast<int>(piece)));
    }
    return kLetters[index];
}

char ChessPiecesSide(ChessPieces piece) {
    if (piece < ChessPieces::King_W || piece >= ChessPieces::Empty) {
        const std::string name =
            piece == ChessPieces::Empty ? "Empty" : std::to_string(static_cast<int>(piece));
        throw NotationError("ERROR: This piece couldn't be classified" + name);
    }
    return ChessPiecesEnumToChars(piece) < 'a' ? 'w' : 'b';
}

ChessPieces FenAlphaPieceToEnum(char letter) {
    const std::size_t index = kLetters.find(letter);
    return index == std::string_view::npos ? ChessPieces::Empty : static_cast<ChessPieces>(index);
}

std::string GetColorFromFen(std::string_view fen) {
    // White is looked for first since b is also the black bishop's letter, while no piece uses w.
    if (fen.find('w') != std::string_view::npos) return "white";
    return fen.find('b') != std::string_view::npos ? "black" : "";
}

}  // namespace torvik::OndrixUtils
