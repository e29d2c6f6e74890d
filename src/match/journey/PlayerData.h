// Which kinds of piece the journey has unlocked. White and black share an entry.
#pragma once

#include <map>

#include "match/board/ChessPieces.h"

namespace torvik {

class PlayerData {
public:
    // Locks all six.
    void Initialize();
    // Both throw for anything but those six, and unlocking twice throws too.
    bool IsPieceUnlocked(ChessPieces piece) const;
    void UnlockPiece(ChessPieces piece);

private:
    std::map<char, bool> dictPiecesUnlockedSoFar_;
};

}  // namespace torvik
