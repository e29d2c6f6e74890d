// The popups in which rewards are claimed, for the popup layer, and the pieces that show a reward elsewhere.
#pragma once

#include "economy/rewards/RewardPanelView.h"
#include "engine/draw/Sprite.h"
#include "ui/popups/Popup.h"

namespace torvik::scenes {

// Each fills the node it is given.
Popup& BuildClaimRewardPopup(Node& node);
Popup& BuildAutoClaimPopup(Node& node);

// A tile with a picture over an amount.
RewardPanelView& AddRewardTile(Node& parent, Sprite picture);

}  // namespace torvik::scenes
