// The store, as a scene over the lobby and as the lobby's tab, and the services that sell its cards.
#pragma once

namespace torvik {
class Node;
class UIPanel;
}  // namespace torvik

namespace torvik::scenes {

void BuildStoreScene(Node& root);
// The shelves start hidden: the lobby shows them when the tab opens.
UIPanel& BuildStoreTab(Node& panel);

// `kept` must outlive the scenes.
void AddStoreServices(Node& kept);

}  // namespace torvik::scenes
