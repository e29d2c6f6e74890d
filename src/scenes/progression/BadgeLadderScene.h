// The badge ladder. No journey leads to it; it is loaded by name.
#pragma once

#include "ui/popups/Popup.h"

namespace torvik::scenes {

void BuildBadgeLadderScene(Node& root);
// For the popup layer.
Popup& BuildBadgePromotionPopup(Node& node);

}  // namespace torvik::scenes
