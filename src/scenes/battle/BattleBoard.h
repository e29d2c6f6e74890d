// The battle's board in an arena's colours, with what is shown over it.
#pragma once

#include "match/view/BoardView.h"
#include "match/view/PieceDrag.h"
#include "scenes/kit/Arenas.h"

namespace torvik::scenes {

struct BattleBoard {
    // Square, and as large as the largest board. Whatever is added to it is centred on the board.
    Node& area;
    BoardView& view;
    PieceDrag& drag;
};

BattleBoard AddBattleBoard(Node& parent, const ArenaLook& look, float size);

}  // namespace torvik::scenes
