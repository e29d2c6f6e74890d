// How each of the ten arenas looks. An index beyond them takes the nearest.
#pragma once

#include <string_view>

#include "engine/draw/Image.h"

namespace torvik::scenes {

inline constexpr int kArenaCount = 10;

struct ArenaLook {
    Color skyTop;
    Color skyBottom;
    // Behind the battle's boosters.
    Color boosterTop;
    Color boosterBottom;
    Color lightSquare;
    Color darkSquare;
    // Its island: the ground, the rock beneath, the emoji that stand on it, and its pieces by letter.
    Color ground;
    Color rock;
    std::string_view leftProp;
    std::string_view rightProp;
    std::string_view skyProp;
    std::string_view pieces;
};

const ArenaLook& LookOfArena(int index);

// The arena's sky, for a backdrop.
Box ArenaSky(int index);

// The sky of the player's arena with a few clouds and a floor, over the whole parent. It changes with the
// arena.
void AddArenaBackdrop(Node& parent);

// The arena's floating island with its pieces, `width` wide and 0.9 of that high.
Node& AddArenaPicture(Node& parent, int index, float width);

}  // namespace torvik::scenes
