// What a phone would draw over the game, and a desktop leaves to it: the app store's question, and an ad.
#pragma once

#include "platform/services/PurchaseService.h"

namespace torvik::scenes {

void ShowPurchaseSheet(const StoreProduct& product, Callback<bool> onAnswer);

// It can be closed at any time. The result shows how many of its seconds are left.
Callback<float> ShowAdPlaceholder(float seconds, Action onClosed);

}  // namespace torvik::scenes
