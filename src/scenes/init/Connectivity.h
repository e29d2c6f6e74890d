// The connectivity watchdog with what it shows: the panel that waits for the network, the status light, and
// the toast that stands in for the device's own.
#pragma once

#include "engine/scene/Node.h"

namespace torvik::scenes {

void AddConnectivityWatchdog(Node& parent);

}  // namespace torvik::scenes
