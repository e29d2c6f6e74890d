/*
 * Chooses the picture for a piece: coins and blockers look the same in both colours, an empty
 * square has none, and chessmen go by their letter.
 */
#include "scenes/kit/Pieces.h"

#include "scenes/kit/Theme.h"

namespace torvik::scenes {

Sprite SpriteOf(ChessPieces piece) {
    switch (piece) {
        case ChessPieces::Coin_W:
        case ChessPieces::Coin_B: return icon::kCoin;
        case ChessPieces::BLOCKER_W:
        case ChessPieces::BLOCKER_B: return Drawing{"blocker"};
        case ChessPieces::Empty: return {};
        default: return icon::ChessPiece(OndrixUtils::ChessPiecesEnumToChars(piece));
    }
}

}  // namespace torvik::scenes
