// The daily gift boxes: their panel, and the lobby's button for it.
#pragma once

#include "economy/daily/DailyRewardSystem.h"

namespace torvik::scenes {

struct GiftBoxParts {
    DailyRewardSystem& system;
    DailyRewardView& panel;
    Button& button;
};
// The panel goes on the lobby's root, and the button into the column.
GiftBoxParts AddGiftBoxes(Node& root, Node& sideButtons);

}  // namespace torvik::scenes
