// What a player could read and tap on the screen as it stands. Positions are window pixels.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace torvik::Inspector {

struct Sighting {
    std::string text;
    Vec2 pixel;
};

// Without markup.
std::vector<Sighting> VisibleTexts();

// By name, each with a point at which a tap would reach it now.
std::vector<Sighting> ReachableButtons();

}  // namespace torvik::Inspector
