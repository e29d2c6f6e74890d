/*
 * Keeps one flag for each kind of piece, keyed by its capital letter. Initialize fills the map,
 * and UnlockPiece goes through IsPieceUnlocked, so both refuse a letter that has no entry.
 */
#include "match/journey/PlayerData.h"

#include <cctype>
#include <stdexcept>

namespace torvik {
namespace {

char LetterOf(ChessPieces piece) {
    return static_cast<char>(std::toupper(OndrixUtils::ChessPiecesEnumToChars(piece)));
}

}  // namespace

// Has to run before the other two, which throw while the map is empty. Running it again locks
// everything again.
void PlayerData::Initialize() {
    for (const char letter : {'K', 'N', 'R', 'Q', 'P', 'B'}) dictPiecesUnlockedSoFar_[letter] = false;
}

bool PlayerData::IsPieceUnlocked(ChessPieces piece) const {
    const auto found = dictPiecesUnlockedSoFar_.find(LetterOf(piece));
    if (found != dictPiecesUnlockedSoFar_.end()) return found->second;
    throw std::logic_error(std::string("ERROR: Expected a boolean specifying whether a piece was unlocked. "
                                       "Something went wrong: dictPiecesUnlockedSoFar[argCharPiece] = ") +
                           LetterOf(piece));
}

void PlayerData::UnlockPiece(ChessPieces piece) {
    // This lookup also throws for an unknown letter, so the assignment below never adds a seventh
    // entry.
    if (IsPieceUnlocked(piece)) {
        throw std::logic_error(
            "ERROR: We're trying to unlock a piece that is already unlocked. This usually means that "
            "something has gone wrong somewhere. Maybe check the player-journey-config?");
    }
    dictPiecesUnlockedSoFar_[LetterOf(piece)] = true;
}

}  // namespace torvik
