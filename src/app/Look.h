#pragma once

#include "support/JsonFwd.h"

namespace torvik {

// What is on the running game's screen: scenes, errors, texts, buttons and the board.
Json Look();

}  // namespace torvik
