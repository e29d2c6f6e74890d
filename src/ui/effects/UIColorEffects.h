// Fading a group of nodes, and reading a colour.
#pragma once

#include <string_view>

#include "engine/base/Color.h"

namespace torvik {

class Node;

namespace UIUtils::UIColorEffects {

void DoFadeAlpha(int targetValue, Node& targetUI, float duration);
// Six hexadecimal digits after any number signs. Anything else is logged and gives black.
Color HexToRGB(std::string_view hex);

}  // namespace UIUtils::UIColorEffects

namespace UIColorEffects = UIUtils::UIColorEffects;

}  // namespace torvik
