// Loading scenes by name. Loads and unloads take effect at the end of the frame, in the order asked for, so a
// scene can close itself. Each answers when it has happened.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Node.h"
#include "support/Future.h"

namespace torvik::Scenes {

// Makes a scene's nodes under `root`, which fills the screen.
using Builder = std::function<void(Node& root)>;

void Register(std::string name, Builder builder);
bool Exists(std::string_view name);

// Replaces every loaded scene. Both loads throw for a name that is not registered.
Future<> Load(std::string_view name);
// Adds a scene over the others, unless it is there already.
Future<> LoadAdditive(std::string_view name);
Future<> Unload(std::string_view name);

// The active scene, then those loaded over it.
std::vector<std::string> LoadedNames();
std::string ActiveName();
bool IsLoaded(std::string_view name);
// Absent for a scene that is not loaded.
Ref<Node> RootOf(std::string_view name);
// Raised just before a load destroys the loaded scenes: the last chance to keep a node of theirs.
Event<>& Leaving();
// Raised with the name once a scene's components are created, before they start.
Event<const std::string&>& Loaded();
// Raised with the name once Unload has taken effect.
Event<const std::string&>& Unloaded();

// Moves the node out of its scene, to last as long as the process. Kept nodes draw over the scenes.
void KeepAcrossLoads(Node& node);

// Above all scenes and kept nodes.
Node& Root();

inline Ref<Node> Find(std::string_view name) {
    return Root().Find(name);
}

template <class T>
Ref<T> FindComponent() {
    const auto all = Root().GetAllWithin<T>();
    return all.empty() ? Ref<T>() : all.front();
}

}  // namespace torvik::Scenes
