/*
 * Declares the functions that fill a root node with the lobby or with the settings.
 */
#pragma once

namespace torvik {
class Node;
}

namespace torvik::scenes {

void BuildLobbyScene(Node& root);
void BuildSettingsScene(Node& root);

}  // namespace torvik::scenes
