// The store's popups, for the popup layer. Each fills the node it is given.
#pragma once

#include "ui/popups/Popup.h"

namespace torvik::scenes {

Popup& BuildOutOfCoinsPopup(Node& node);
Popup& BuildOutOfBoostersPopup(Node& node);

// An ad in exchange for the coins that one thing costs.
Popup& BuildEntryFeeAdPopup(Node& node);
Popup& BuildHintAdPopup(Node& node);
Popup& BuildRetryAdPopup(Node& node);

Popup& BuildMarketWinPopup(Node& node);

}  // namespace torvik::scenes
