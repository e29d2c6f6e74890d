/*
 * Passes the game's calls on to the process's SceneTree and holds no state of its own. Loading and
 * unloading only queue a request, whereas the queries look at the scenes present now, so a
 * requested scene is not found until the frame is finished.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/ProcessState.h"
#include "engine/scene/SceneTree.h"

namespace torvik::Scenes {
namespace {

SceneTree& Tree() {
    return ProcessState<SceneTree>();
}

}  // namespace

// Registering a name again replaces its builder.
void Register(std::string name, Builder builder) {
    Tree().builders[std::move(name)] = std::move(builder);
}
bool Exists(std::string_view name) {
    return Tree().builders.contains(name);
}

Future<> Load(std::string_view name) {
    return Tree().Request(SceneTree::Change::Replace, name);
}
Future<> LoadAdditive(std::string_view name) {
    return Tree().Request(SceneTree::Change::Add, name);
}
Future<> Unload(std::string_view name) {
    return Tree().Request(SceneTree::Change::Unload, name);
}

std::vector<std::string> LoadedNames() {
    std::vector<std::string> names;
    for (const auto& scene : Tree().Loaded().Children()) names.push_back(scene->Name());
    return names;
}

// The first scene in the tree's order, or an empty string if none is loaded.
std::string ActiveName() {
    const auto names = LoadedNames();
    return names.empty() ? std::string() : names.front();
}

bool IsLoaded(std::string_view name) {
    return static_cast<bool>(RootOf(name));
}

Ref<Node> RootOf(std::string_view name) {
    for (const auto& scene : Tree().Loaded().Children()) {
        if (scene->Name() == name) return scene;
    }
    return {};
}

Event<>& Leaving() {
    return Tree().onLeaving;
}

Event<const std::string&>& Loaded() {
    return Tree().onLoaded;
}

Event<const std::string&>& Unloaded() {
    return Tree().onUnloaded;
}

// A node already inside a kept one stays under its parent.
void KeepAcrossLoads(Node& node) {
    if (!node.IsWithin(Tree().Kept())) node.SetParent(Tree().Kept());
}

Node& Root() {
    return Tree().Root();
}

}  // namespace torvik::Scenes
