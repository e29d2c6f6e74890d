/*
 * Takes components from creation through starting and frames to destruction, and scenes from
 * request to removal. New components are created at once, or after the builder when a scene is
 * being built, and then wait until they run before they are started and given frames. Destroyed
 * nodes and requested scene changes are only queued; FinishFrame carries them out, so callbacks
 * earlier in the frame can go on using what they hold.
 */
#include "engine/scene/SceneTree.h"

#include <fmt/format.h>

#include "engine/base/Faults.h"

namespace torvik {

// Relies on root_ being declared before the two references. Kept nodes come after the loaded
// scenes and so draw over them when orders are equal.
SceneTree::SceneTree() : loaded_(root_.AddChild().Fill()), kept_(root_.AddChild().Fill()) {}

Future<> SceneTree::Request(Change change, std::string_view scene) {
    // An unknown scene is reported to the caller right away, not through the future. Unloading
    // needs no builder.
    if (change != Change::Unload && !builders.contains(scene)) {
        throw std::invalid_argument(fmt::format("There is no scene named \"{}\"", scene));
    }
    changes_.push_back({change, std::string(scene)});
    return changes_.back().done.GetFuture();
}

void SceneTree::Enrol(Component& component) {
    if (building_) {
        uncreated_.emplace_back(component);
    } else {
        Create(component);
    }
}

void SceneTree::Condemn(Node& node) {
    condemned_.emplace_back(node);
}

void SceneTree::Create(Component& component) {
    if (component.GetNode().IsDoomed()) return;
    unstarted_.emplace_back(component);
    mayStart_ = true;
    Faults::Contain([&] { component.OnCreated(); });
    // Set only after OnCreated, and before the activity is refreshed. A node doomed before this
    // point leaves its components uncreated, and Dismiss then skips them.
    component.created_ = true;
    component.RefreshActivity();
}

void SceneTree::StartWaitingComponents() {
    if (!std::exchange(mayStart_, false)) return;
    // Starting one may show or add others, which must not be drawn unstarted either.
    for (bool startedAny = true; std::exchange(startedAny, false);) {
        // Goes by index because OnStarted may add components, which lengthens this list. If the
        // fourth one shows the second, the next pass picks that up.
        for (std::size_t i = 0; i < unstarted_.size(); ++i) {
            Component* component = unstarted_[i].Get();
            if (!component || component->started_ || !component->running_ || component->GetNode().IsDoomed())
                continue;
            // Marked before the callback, so that it cannot be started twice.
            component->started_ = startedAny = true;
            wantingFrames_.emplace_back(component);
            Faults::Contain([&] { component->OnStarted(); });
        }
    }
    std::erase_if(unstarted_, [](const auto& component) { return !component || component->started_; });
}

void SceneTree::RunFrames() {
    // OnFrame may add components, as those go to unstarted_ and leave this list alone. One that is
    // not running keeps its place for later.
    for (const auto& held : wantingFrames_) {
        Component* component = held.Get();
        if (component && component->running_) Faults::Contain([&] { component->OnFrame(); });
    }
    std::erase_if(wantingFrames_,
                  [](const auto& component) { return !component || !component->wantsFrames_; });
}

void SceneTree::ChangeFocus(bool hasFocus) {
    std::vector<Component*> listeners;
    root_.CollectComponents(listeners);
    for (Component* component : listeners) {
        if (component->running_) Faults::Contain([&] { component->OnFocusChanged(hasFocus); });
    }
}

void SceneTree::FinishFrame() {
    // Changes asked for from here on wait a frame, so that scenes which load one another cannot hang it.
    const auto changes = std::exchange(changes_, {});
    DestroyCondemned();
    for (const PendingChange& pending : changes) {
        Faults::Contain([&] { Apply(pending); });
        pending.done.Resolve();
        StartWaitingComponents();
    }
    StartWaitingComponents();
    DestroyCondemned();
}

void SceneTree::Apply(const PendingChange& pending) {
    // Adding a scene that is already loaded builds no second copy, yet its future still resolves.
    // Replace has no such test, so loading the current scene again rebuilds it.
    if (pending.change == Change::Add && Scenes::IsLoaded(pending.scene)) return;
    if (pending.change == Change::Replace) onLeaving.Raise();
    for (const auto& scene : loaded_.Children()) {
        const bool isNamed = pending.change == Change::Unload && scene->Name() == pending.scene;
        if (isNamed || pending.change == Change::Replace) scene->Destroy();
    }
    // The old scenes are gone, their OnDestroyed callbacks included, before the new one is built.
    DestroyCondemned();
    if (pending.change == Change::Unload) return onUnloaded.Raise(pending.scene);
    Build(pending.scene);
}

void SceneTree::Build(const std::string& scene) {
    Node& root = loaded_.AddChild(scene).Fill();
    building_ = true;
    Faults::Contain([&] { builders.at(scene)(root); });
    // Must be reset before the loop below: what an OnCreated adds is then created at once instead
    // of being queued.
    building_ = false;
    for (const auto& component : std::exchange(uncreated_, {})) Create(component);
    onLoaded.Raise(scene);
}

void SceneTree::DestroyCondemned() {
    // OnDestroyed may condemn further nodes. Those added during the telling join this round by way
    // of the index, later ones the next.
    while (!condemned_.empty()) {
        // All are told before any goes, so that their callbacks can still use one another.
        for (std::size_t i = 0; i < condemned_.size(); ++i) Dismiss(condemned_[i]);
        std::vector<std::unique_ptr<Node>> removed;
        for (const auto& node : std::exchange(condemned_, {})) {
            // Empty if the node lay within one that was detached before it; it goes along with
            // that one.
            if (!node) continue;
            removed.push_back(node->Detach());
            Expire(*removed.back());
        }
    }
}

void SceneTree::Dismiss(Node& node) {
    std::vector<Component*> components;
    node.CollectComponents(components);
    for (Component* component : components) {
        // A node and its descendant may both be condemned. The flag keeps the shared components
        // from being told twice.
        if (!component->created_) continue;
        component->SetEnabled(false);
        component->created_ = false;
        Faults::Contain([&] { component->OnDestroyed(); });
    }
}

void SceneTree::Expire(Node& node) {
    node.Expire();
    for (const auto& component : node.components_) component->Expire();
    for (const auto& child : node.children_) Expire(*child);
}

// Loaded scenes go first, while the kept nodes are still there for their callbacks. The two
// holders themselves stay, since loaded_ and kept_ refer to them.
void SceneTree::Clear() {
    loaded_.DestroyChildren();
    DestroyCondemned();
    kept_.DestroyChildren();
    for (const auto& node : root_.Children()) {
        if (node.Get() != &loaded_ && node.Get() != &kept_) node->Destroy();
    }
    DestroyCondemned();
}

}  // namespace torvik
