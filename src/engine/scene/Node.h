// One rectangle of a scene: a name, a place in the tree, a transform, and the components that make it show
// or do something. The tree owns its nodes; keep one as a Ref<Node>.
//
// Everything is in canvas units with y up. World positions have their origin at the centre of the screen.
// A node without a size is as large as its content. Children lie centred on one another unless the node is
// a Row, Column or Grid; Place and Fill take a child out of that arrangement and anchor it instead. Sizes and
// positions can be read at any time: the layout is brought up to date on demand.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Placement.h"

namespace torvik {

class Component;
class Graphic;

class Node final : public Object {
public:
    explicit Node(std::string name);
    ~Node() override;

    // The tree. Nodes that are about to be destroyed are no longer listed or found.
    const std::string& Name() const { return name_; }
    Node& SetName(std::string name);
    Node& AddChild(std::string name = {});
    Ref<Node> Parent() const { return parent_; }
    std::vector<Ref<Node>> Children() const;
    // The first descendant of that name, hidden or not.
    Ref<Node> Find(std::string_view name) const;
    bool IsWithin(const Node& ancestor) const;
    void SetParent(Node& parent, bool keepWorldPosition = false);
    // Later children draw over earlier ones. An index past the end means last.
    void SetSiblingIndex(std::size_t index);
    // Takes effect at the end of the frame, with all descendants.
    void Destroy();
    void DestroyChildren();
    bool IsDoomed() const { return doomed_; }

    // An inactive node and its descendants are not drawn, hit, laid out or given frames.
    Node& SetActive(bool active);
    bool IsActive() const { return active_; }
    bool IsActiveInTree() const { return activeInTree_; }

    // Components.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }
    // This node's own first, then its descendants', hidden or not.
    template <class T>
    std::vector<Ref<T>> GetAllWithin() const {
        std::vector<Ref<T>> all;
        if (auto own = Get<T>()) all.push_back(own);
        for (const auto& child : Children()) {
            for (auto& found : child->template GetAllWithin<T>()) all.push_back(found);
        }
        return all;
    }

    // Its size.
    Node& SetSize(float width, float height) { return SetWidth(width).SetHeight(height); }
    Node& SetSize(Vec2 size) { return SetSize(size.x, size.y); }
    Node& SetWidth(std::optional<float> width);
    Node& SetHeight(std::optional<float> height);
    Node& SetMaxSize(Vec2 size);
    // In a row or column: takes this share of the room that the other children leave.
    Node& Grow(float share = 1);
    Node& AlignSelf(Align across);

    // Anchoring. Place lays the node's own point on the parent's, the same point unless two are given.
    Node& Place(Vec2 point, Vec2 offset = {}) { return Place(point, point, offset); }
    Node& Place(Vec2 parentPoint, Vec2 ownPoint, Vec2 offset);
    Node& Fill(Insets insets = {});
    Node& FillWidth(float left = 0, float right = 0);
    Node& FillHeight(float top = 0, float bottom = 0);
    // Stretches over that part of the parent, keeping the insets.
    Node& SetAnchors(Vec2 min, Vec2 max);
    // The point that its position names and that it scales and turns about; the centre by default.
    Node& SetPivot(Vec2 pivot);

    // Arranging its children. A row centres them both ways; a column starts at the top and stretches them.
    Node& Row(float gap = 0);
    Node& Column(float gap = 0);
    Node& Grid(int columns, Vec2 cell, Vec2 gap = {});
    Node& Pad(Insets padding);
    Node& Pad(float padding) { return Pad(Insets::All(padding)); }
    Node& AlignAlong(Align along);
    Node& AlignAcross(Align across);

    const Placement& GetPlacement() const { return placement_; }
    Node& SetPlacement(const Placement& placement);
    const Arrangement& GetArrangement() const { return arrangement_; }
    Node& SetArrangement(const Arrangement& arrangement);

    // Where it is. The offset is how far it has been moved from where the layout puts it; the local position
    // is its pivot as seen from the parent's.
    Vec2 Size() const;
    Vec2 Offset() const { return offset_; }
    Node& SetOffset(Vec2 offset);
    Vec2 LocalPosition() const;
    Node& SetLocalPosition(Vec2 position);
    Vec2 WorldPosition() const { return ToWorld().origin; }
    Node& SetWorldPosition(Vec2 position);
    Rect LocalRect() const;
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }
    Affine ToWorld() const;

    Vec2 Scale() const { return scale_; }
    Node& SetScale(Vec2 scale);
    Node& SetScale(float scale) { return SetScale({scale, scale}); }
    // Degrees, anticlockwise.
    float Rotation() const { return rotation_; }
    Node& SetRotation(float degrees);

    // A passing displacement on top of the transform. Punches and shakes use it, so they never leave a node
    // off its place however they overlap or are cut short.
    struct Nudge {
        Vec2 position;
        Vec2 scale;
        float rotation = 0;
    };
    void AddNudge(const Nudge& nudge);

    // How it and its descendants are drawn and hit.
    float Opacity() const { return opacity_; }
    Node& SetOpacity(float opacity);
    Node& ClipChildren(bool clips = true);
    // Clips it to a rectangle of the world besides.
    Node& SetClipRect(std::optional<Rect> world);
    // Higher orders are drawn and hit above lower ones, across all scenes; absent means the parent's.
    Node& SetSortingOrder(std::optional<int> order);
    int SortingOrder() const;
    // Keeps the pointer from what lies beneath. Buttons and other pointer handlers do so by themselves.
    Node& BlockPointer(bool blocks = true);
    // Lets the pointer through it and all its descendants.
    Node& IgnorePointer(bool ignores = true);

    // For a graphic whose content has changed size.
    void InvalidateLayout();

private:
    friend class Layout;
    friend class SceneTree;
    friend class Projection;

    // What the layout last worked out.
    struct Measured {
        bool isStale = true;
        Vec2 size;
        Vec2 position;
        std::optional<float> contentWidth;
        std::optional<Vec2> contentHeightAtWidth;
    };

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void Adopt(std::unique_ptr<Node> child, std::size_t index);
    void RefreshActivity();
    void InheritActivity(std::vector<Component*>& affected);
    void CollectComponents(std::vector<Component*>& all) const;
    void MarkDoomed();
    const Measured& Settled() const;
    Affine ToParent() const;
    bool IsShown() const { return active_ && !doomed_; }

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Graphic* graphic_ = nullptr;

    Placement placement_;
    Arrangement arrangement_;
    Measured measured_;

    Vec2 offset_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Nudge nudge_;
    float opacity_ = 1;
    std::optional<int> sortingOrder_;
    std::optional<Rect> clipRect_;

    bool active_ = true;
    bool activeInTree_ = true;
    bool doomed_ = false;
    bool clipsChildren_ = false;
    bool blocksPointer_ = false;
    bool ignoresPointer_ = false;
};

}  // namespace torvik
