// What each page of the tutorial shows. `card` is a column on a light card, about 850 by 950.
#pragma once

#include "engine/scene/Node.h"

namespace torvik::scenes {

void DrawDuel(Node& card);
void DrawMove(Node& card);
void DrawScoring(Node& card);
void DrawBoosters(Node& card);

}  // namespace torvik::scenes
