// The advice shown while the player waits for an opponent.
#pragma once

#include <string>

namespace torvik::TipsConfig {

std::string GetRandomTip();

}  // namespace torvik::TipsConfig
