#pragma once

#include "app/Options.h"

namespace torvik {

// Plays in a window, with sound and on the machine's clock, until the window is closed. Throws, with a
// message for the player, when it cannot start.
void PlayInWindow(const Options& options);

}  // namespace torvik
