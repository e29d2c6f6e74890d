// Odda, keeper of the boards: the owl who welcomes a newcomer and gives the first tips.
#pragma once

#include <string>

#include "scenes/kit/Kit.h"

namespace torvik::scenes {

// She waves when she is shown, and blinks now and then.
Node& AddOdda(Node& parent, float size);

struct TipParts {
    Node& node;
    Label& text;
};
// A card with a line or two, and Odda at its left end. Taps pass through it.
TipParts AddTip(Node& parent, std::string text, float width = 940);

// A button of the story scenes, which springs in after `delay` and can be emphasised.
ButtonParts AddStoryButton(Node& parent, std::string name, float delay);

}  // namespace torvik::scenes
