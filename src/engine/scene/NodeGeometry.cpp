// A node's size, position and looks.
#include "engine/scene/Layout.h"
#include "engine/scene/Node.h"

namespace torvik {
namespace {

// The span shrinks to a single point. Place(anchor::kTop, anchor::kBottom, {}) gives x a from and
// to of 0.5 with own 0.5, and y a from and to of 1 with own 0, so the node stands on its parent's
// top edge.
void Pin(Extent& extent, float parentPoint, float ownPoint) {
    extent.stretches = false;
    extent.from = extent.to = parentPoint;
    extent.own = ownPoint;
}

void Stretch(Extent& extent, float from, float to) {
    extent.stretches = true;
    extent.from = from;
    extent.to = to;
}

// Covers the whole parent from 0 to 1, so a span set earlier by SetAnchors is lost. Call
// SetAnchors after Fill, not before.
void StretchInside(Extent& extent, float insetFrom, float insetTo) {
    Stretch(extent, 0, 1);
    extent.insetFrom = insetFrom;
    extent.insetTo = insetTo;
}

// The change is made on a copy, so that SetPlacement can compare old with new and leave the layout
// alone when nothing differs.
Node& Replace(Node& node, auto change) {
    Placement placement = node.GetPlacement();
    change(placement);
    return node.SetPlacement(placement);
}

// Anchoring one direction floats the node in both. After FillWidth alone, y keeps the extent it
// had, which by default centres it on the parent.
Node& Float(Node& node, auto change) {
    return Replace(node, [&](Placement& placement) {
        placement.floats = true;
        change(placement);
    });
}

Node& Rearrange(Node& node, auto change) {
    Arrangement arrangement = node.GetArrangement();
    change(arrangement);
    return node.SetArrangement(arrangement);
}

}  // namespace

Node& Node::SetWidth(std::optional<float> width) {
    return Replace(*this, [&](Placement& p) { p.x.size = width; });
}

Node& Node::SetHeight(std::optional<float> height) {
    return Replace(*this, [&](Placement& p) { p.y.size = height; });
}

Node& Node::SetMaxSize(Vec2 size) {
    return Replace(*this, [&](Placement& p) {
        p.x.maxSize = size.x;
        p.y.maxSize = size.y;
    });
}

Node& Node::Grow(float share) {
    return Replace(*this, [&](Placement& p) { p.grow = share; });
}

Node& Node::AlignSelf(Align across) {
    return Replace(*this, [&](Placement& p) { p.alignSelf = across; });
}

Node& Node::SetPivot(Vec2 pivot) {
    return Replace(*this, [&](Placement& p) { p.pivot = pivot; });
}

// The offset is not part of the placement, so placing a node again on the same points with another
// offset moves it without a new layout.
Node& Node::Place(Vec2 parentPoint, Vec2 ownPoint, Vec2 offset) {
    offset_ = offset;
    return Float(*this, [&](Placement& p) {
        Pin(p.x, parentPoint.x, ownPoint.x);
        Pin(p.y, parentPoint.y, ownPoint.y);
    });
}

Node& Node::Fill(Insets insets) {
    return FillWidth(insets.left, insets.right).FillHeight(insets.top, insets.bottom);
}

Node& Node::FillWidth(float left, float right) {
    return Float(*this, [&](Placement& p) { StretchInside(p.x, left, right); });
}

// With y up the low end is the bottom, hence the swapped order: FillHeight(10, 20) stores 20 as
// insetFrom and 10 as insetTo.
Node& Node::FillHeight(float top, float bottom) {
    return Float(*this, [&](Placement& p) { StretchInside(p.y, bottom, top); });
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
    return Float(*this, [&](Placement& p) {
        Stretch(p.x, min.x, max.x);
        Stretch(p.y, min.y, max.y);
    });
}

// Starts from a fresh arrangement in which only the padding survives. Alignments must therefore be
// set after Row or Column, while Pad may come before or after.
Node& Node::Row(float gap) {
    return SetArrangement({.kind = Arrangement::Kind::Row, .gap = {gap, 0}, .padding = arrangement_.padding});
}

Node& Node::Column(float gap) {
    return SetArrangement({.kind = Arrangement::Kind::Column,
                           .gap = {0, gap},
                           .padding = arrangement_.padding,
                           .along = Align::Start,
                           .across = Align::Stretch});
}

// Unlike Row and Column this changes only the fields named here, so alignments set earlier stay. A
// column count of 0 or less becomes 1.
Node& Node::Grid(int columns, Vec2 cell, Vec2 gap) {
    return Rearrange(*this, [&](Arrangement& a) {
        a.kind = Arrangement::Kind::Grid;
        a.columns = std::max(columns, 1);
        a.cell = cell;
        a.gap = gap;
    });
}

Node& Node::Pad(Insets padding) {
    return Rearrange(*this, [&](Arrangement& a) { a.padding = padding; });
}

Node& Node::AlignAlong(Align along) {
    return Rearrange(*this, [&](Arrangement& a) { a.along = along; });
}

Node& Node::AlignAcross(Align across) {
    return Rearrange(*this, [&](Arrangement& a) { a.across = across; });
}

// The new value is already stored when the old one is compared with it.
Node& Node::SetPlacement(const Placement& placement) {
    if (std::exchange(placement_, placement) != placement) InvalidateLayout();
    return *this;
}

Node& Node::SetArrangement(const Arrangement& arrangement) {
    if (std::exchange(arrangement_, arrangement) != arrangement) InvalidateLayout();
    return *this;
}

// The ancestors of a stale node are always stale too.
void Node::InvalidateLayout() {
    // The climb can stop at the first stale node because everything above it is stale already. It
    // has to reach that far since an ancestor may take its size from its content, and so from this
    // node.
    for (Node* node = this; node && !node->measured_.isStale; node = node->parent_) {
        node->measured_.isStale = true;
        node->measured_.contentWidth.reset();
        node->measured_.contentHeightAtWidth.reset();
    }
}

// A node's size can depend on any ancestor, so the layout is settled from the topmost one; a node
// without a parent is its own root. The cast lets const getters bring the cached measurements up
// to date.
const Node::Measured& Node::Settled() const {
    Node* root = parent_;
    while (root && root->parent_) root = root->parent_;
    Layout::Settle(root ? *root : const_cast<Node&>(*this));
    return measured_;
}

Vec2 Node::Size() const {
    return Settled().size;
}

// The pivot is the origin. A node of 100 by 40 reaches from (-50, -20) to (50, 20) with a centred
// pivot, and from (0, 0) to (100, 40) with a pivot of (0, 0).
Rect Node::LocalRect() const {
    const Vec2 size = Size();
    const Vec2 min = -(size * placement_.pivot);
    return {min, min + size};
}

// No layout is needed: offset, scale and rotation are read only when a transform is built.
Node& Node::SetOffset(Vec2 offset) {
    offset_ = offset;
    return *this;
}

Vec2 Node::LocalPosition() const {
    return Settled().position + offset_;
}

// Keeps the distance from the layout's position. If the layout says (30, 0) and (50, 10) is asked
// for, the offset becomes (20, 10), and it still applies when the layout later moves the node.
Node& Node::SetLocalPosition(Vec2 position) {
    return SetOffset(position - Settled().position);
}

Node& Node::SetWorldPosition(Vec2 position) {
    return SetLocalPosition(parent_ ? parent_->ToWorld().Inverse().Apply(position) : position);
}

// Reads the measurements as they are, so the layout must be settled first, as ToWorld and
// Projection do. A nudge is added to the scale, not multiplied: 1 with a nudge of 0.2 gives 1.2.
Affine Node::ToParent() const {
    return Affine::Of(measured_.position + offset_ + nudge_.position, rotation_ + nudge_.rotation,
                      scale_ + nudge_.scale);
}

Affine Node::ToWorld() const {
    Settled();
    Affine transform = ToParent();
    // Each ancestor goes on the left, so the node's own transform is applied first and the root's
    // last.
    for (const Node* node = parent_; node; node = node->parent_) transform = node->ToParent() * transform;
    return transform;
}

Node& Node::SetScale(Vec2 scale) {
    scale_ = scale;
    return *this;
}

Node& Node::SetRotation(float degrees) {
    rotation_ = degrees;
    return *this;
}

// A nudge is taken back by adding its negative. Sums closer to zero than 0.0001 become exactly 0,
// which also means that a first nudge of 0.00005 has no effect.
void Node::AddNudge(const Nudge& nudge) {
    // What rounding leaves of overlapping nudges would keep a picture off its pixels for good.
    const auto add = [](float& sum, float part) { sum = std::abs(sum + part) < 1e-4F ? 0 : sum + part; };
    add(nudge_.position.x, nudge.position.x);
    add(nudge_.position.y, nudge.position.y);
    add(nudge_.scale.x, nudge.scale.x);
    add(nudge_.scale.y, nudge.scale.y);
    add(nudge_.rotation, nudge.rotation);
}

Node& Node::SetOpacity(float opacity) {
    opacity_ = Clamp01(opacity);
    return *this;
}

Node& Node::ClipChildren(bool clips) {
    clipsChildren_ = clips;
    return *this;
}

// Stored in world units and turned into pixels by each Projection, so it does not move along with
// the node.
Node& Node::SetClipRect(std::optional<Rect> world) {
    clipRect_ = world;
    return *this;
}

Node& Node::SetSortingOrder(std::optional<int> order) {
    sortingOrder_ = order;
    return *this;
}

// The nearest order set on the way up wins, and 0 applies if there is none. Projection hands
// orders down by the same rule.
int Node::SortingOrder() const {
    return sortingOrder_ ? *sortingOrder_ : parent_ ? parent_->SortingOrder() : 0;
}

Node& Node::BlockPointer(bool blocks) {
    blocksPointer_ = blocks;
    return *this;
}

Node& Node::IgnorePointer(bool ignores) {
    ignoresPointer_ = ignores;
    return *this;
}

}  // namespace torvik
