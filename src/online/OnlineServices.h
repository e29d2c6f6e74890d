// The parts of online play that last as long as the process.
#pragma once

namespace torvik {

class Node;

// Each gets a node of its own under `kept`, which must survive scene loads.
void AddOnlineServices(Node& kept);

}  // namespace torvik
