// What the player sees during start-up: the edition's logo, the loading loop and, once, the strength choice.
#pragma once

#include "engine/scene/Node.h"

namespace torvik::scenes {

// The edition's sky over a chequered floor.
void AddEditionBackdrop(Node& parent);

// Pawns that hop one after another, for as long as they are shown.
Node& AddHoppingPawns(Node& parent);

// The splash's sky and logo alone, which are quick to draw and need none of the game's services.
void AddLaunchPicture(Node& parent);

struct SplashParts {
    Node& node;
    Node& logo;
};
SplashParts AddSplash(Node& parent);

}  // namespace torvik::scenes
