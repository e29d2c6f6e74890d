// The scenes that follow a battle.
#pragma once

namespace torvik {
class Node;
}

namespace torvik::scenes {

void BuildResultScene(Node& root);
// Loaded over another scene.
void BuildXpProgressScene(Node& root);
void BuildRewardsChestScene(Node& root);

}  // namespace torvik::scenes
