#pragma once

#include "engine/draw/Sprite.h"
#include "match/board/ChessPieces.h"

namespace torvik::scenes {

// Whatever can stand on a square, coins and blockers included.
Sprite SpriteOf(ChessPieces piece);

}  // namespace torvik::scenes
