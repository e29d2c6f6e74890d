#pragma once

namespace torvik {
class Node;
}

namespace torvik::scenes {

// Loaded over the lobby or the result screen.
void BuildSelfProfileScene(Node& root);

}  // namespace torvik::scenes
