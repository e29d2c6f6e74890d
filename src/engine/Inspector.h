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

struct Survey {
    std::vector<Sighting> texts;
    std::vector<Sighting> buttons;
};

// Both of the above from one pass over the screen, which is most of their cost.
Survey SurveyScreen();

}  // namespace torvik::Inspector
