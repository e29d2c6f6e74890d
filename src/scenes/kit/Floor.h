#pragma once

#include "engine/scene/Node.h"

namespace torvik::scenes {

// A faint chessboard that runs from the foot of a backdrop into the distance.
void AddChequeredFloor(Node& sky, float alpha = 0.22F);

}  // namespace torvik::scenes
