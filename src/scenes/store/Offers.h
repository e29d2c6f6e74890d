// The starter pack and the daily pack's three layouts.
#pragma once

#include "economy/offers/IAPStrategyManager.h"

namespace torvik::scenes {

// The panels go on the lobby's root, and their buttons into the column.
IAPStrategyManager& AddOffers(Node& root, Node& sideButtons);

}  // namespace torvik::scenes
