// Owns every node, runs the components' callbacks, and carries out destructions and scene changes at the end
// of the frame. Inside the engine only; the game uses Scenes.h.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace torvik {

class SceneTree {
public:
    enum class Change { Replace, Add, Unload };

    SceneTree();

    Node& Root() { return root_; }
    Node& Loaded() { return loaded_; }
    Node& Kept() { return kept_; }

    Future<> Request(Change change, std::string_view scene);
    void Enrol(Component& component);
    void Condemn(Node& node);

    void StartWaitingComponents();
    // A component has become ready to start: the next frame looks for it.
    void Wake() { mayStart_ = true; }
    void RunFrames();
    void ChangeFocus(bool hasFocus);
    void FinishFrame();
    void Clear();

    std::map<std::string, Scenes::Builder, std::less<>> builders;
    Event<> onLeaving;
    Event<const std::string&> onLoaded;
    Event<const std::string&> onUnloaded;

private:
    struct PendingChange {
        Change change;
        std::string scene;
        Promise<> done;
    };

    void Apply(const PendingChange& pending);
    void Build(const std::string& scene);
    void Create(Component& component);
    void DestroyCondemned();
    static void Dismiss(Node& node);
    static void Expire(Node& node);

    Node root_{"Root"};
    Node& loaded_;
    Node& kept_;
    bool building_ = false;
    // Hidden popups and tabs keep many components waiting, too many to look at every frame.
    bool mayStart_ = false;
    std::vector<Ref<Component>> uncreated_;
    std::vector<Ref<Component>> unstarted_;
    std::vector<Ref<Component>> wantingFrames_;
    std::vector<Ref<Node>> condemned_;
    std::deque<PendingChange> changes_;
};

}  // namespace torvik
