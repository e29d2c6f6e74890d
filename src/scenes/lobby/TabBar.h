#pragma once

#include <string>
#include <vector>

#include "lobby/menu/LobbyNavigator.h"
#include "scenes/kit/Theme.h"

namespace torvik::scenes {

struct LobbyTab {
    // The button's name.
    std::string name;
    std::string caption;
    Sprite icon;
    Ref<Node> panel;
    bool hidesHud = false;
};

// Along the bottom of the screen.
LobbyNavigator& AddTabBar(Node& root, const std::vector<LobbyTab>& tabs);

}  // namespace torvik::scenes
