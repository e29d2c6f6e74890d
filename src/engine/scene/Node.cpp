// A node's place in the tree, its activity and its components.
#include "engine/scene/Node.h"

#include "engine/base/ProcessState.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/SceneTree.h"

namespace torvik {

Node::Node(std::string name) : name_(std::move(name)) {}
Node::~Node() = default;

Node& Node::SetName(std::string name) {
    name_ = std::move(name);
    return *this;
}

Node& Node::AddChild(std::string name) {
    Adopt(std::make_unique<Node>(std::move(name)), children_.size());
    Node& child = *children_.back();
    // The flags are copied directly, as a new node has no components to notify.
    child.activeInTree_ = activeInTree_;
    child.doomed_ = doomed_;
    return child;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    for (const auto& child : children_) {
        // Doomed nodes stay in children_ for a time, so lookups have to skip them.
        if (!child->doomed_) children.emplace_back(*child);
    }
    return children;
}

Ref<Node> Node::Find(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->doomed_) continue;
        if (child->name_ == name) return *child;
        // Searches depth first: a match inside the first child comes before a second child of that
        // name.
        if (auto found = child->Find(name)) return found;
    }
    return {};
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Node::SetParent(Node& parent, bool keepWorldPosition) {
    if (doomed_ || parent_ == &parent) return;
    // Checked before anything is moved, so the tree is unchanged when this throws.
    if (parent.IsWithin(*this)) throw std::logic_error("A node cannot be put inside itself");
    // Has to be read while the node still hangs under its former parent.
    const Vec2 world = keepWorldPosition ? WorldPosition() : Vec2{};
    parent.Adopt(Detach(), parent.children_.size());
    if (keepWorldPosition) SetWorldPosition(world);
    if (parent.doomed_) MarkDoomed();
    // Comes last, because the callbacks it sets off may change the tree again.
    RefreshActivity();
}

// The index counts without the node itself: moving A to 2 in A, B, C, D gives B, C, A, D. An index
// past the end puts it last. The node must have a parent.
void Node::SetSiblingIndex(std::size_t index) {
    // Kept in a reference because Detach clears parent_.
    Node& parent = *parent_;
    parent.Adopt(Detach(), index);
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Ownership is taken out before the erase, which would otherwise destroy this very node.
    auto self = std::move(*place);
    siblings.erase(place);
    std::exchange(parent_, nullptr)->InvalidateLayout();
    return self;
}

void Node::Adopt(std::unique_ptr<Node> child, std::size_t index) {
    child->parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     std::move(child));
    InvalidateLayout();
}

void Node::Destroy() {
    // Also covers the descendants of a destroyed node, which are marked with it and so are not
    // condemned a second time.
    if (doomed_) return;
    MarkDoomed();
    InvalidateLayout();
    ProcessState<SceneTree>().Condemn(*this);
}

void Node::DestroyChildren() {
    for (const auto& child : children_) child->Destroy();
}

void Node::MarkDoomed() {
    doomed_ = true;
    for (const auto& child : children_) child->MarkDoomed();
}

Node& Node::SetActive(bool active) {
    if (std::exchange(active_, active) == active) return *this;
    InvalidateLayout();
    RefreshActivity();
    return *this;
}

// The flags of the whole subtree are settled first, since the callbacks may change the tree.
void Node::RefreshActivity() {
    std::vector<Component*> affected;
    InheritActivity(affected);
    // Each component works out its state afresh, so an entry outdated by an earlier callback does
    // no harm to the result.
    for (Component* component : affected) component->RefreshActivity();
}

void Node::InheritActivity(std::vector<Component*>& affected) {
    const bool active = active_ && (!parent_ || parent_->activeInTree_);
    // Where the flag stays the same, nothing below can change either, so the walk stops. A child
    // that is switched off itself is thus left alone when its parent comes on.
    if (std::exchange(activeInTree_, active) == active) return;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->InheritActivity(affected);
}

void Node::CollectComponents(std::vector<Component*>& all) const {
    for (const auto& component : components_) all.push_back(component.get());
    for (const auto& child : children_) child->CollectComponents(all);
}

Component& Node::Attach(std::unique_ptr<Component> owned) {
    Component& component = *owned;
    if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
        // Thrown before the component is stored, so `owned` still frees it.
        if (graphic_) throw std::logic_error("The node \"" + name_ + "\" already has a graphic");
        graphic_ = graphic;
        InvalidateLayout();
    }
    // Set before enrolling, as the callbacks that follow from it rely on GetNode.
    component.node_ = this;
    components_.push_back(std::move(owned));
    ProcessState<SceneTree>().Enrol(component);
    return component;
}

}  // namespace torvik
