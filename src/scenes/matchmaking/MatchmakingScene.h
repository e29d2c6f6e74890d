// The scene before every battle: the two sides face each other across the prize.
#pragma once

namespace torvik {
class Node;
}

namespace torvik::scenes {

void BuildMatchmaking(Node& root);

}  // namespace torvik::scenes
