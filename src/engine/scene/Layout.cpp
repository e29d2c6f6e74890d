/*
 * Lays out a tree in two movements. Width and Height ask upwards what each node's content needs
 * and cache the answer in measured_; Arrange then goes down, gives every child a size and a
 * position through Put, and recurses. The measuring and the arranging share RowWidths and
 * WidthAcross, so that heights are measured at the widths the children will get. The y axis points
 * up, while rows and columns are filled from the top.
 */
#include "engine/scene/Layout.h"

#include <numeric>

#include "engine/draw/Graphic.h"

namespace torvik {
namespace {

using Kind = Arrangement::Kind;

// There is one gap fewer than there are lengths: 30 and 50 with a gap of 10 make 90. With no
// lengths, size() - 1 would wrap round to a huge number, hence the early return.
float Sum(const std::vector<float>& lengths, float gap) {
    if (lengths.empty()) return 0;
    return std::accumulate(lengths.begin(), lengths.end(), gap * static_cast<float>(lengths.size() - 1));
}

// The share of the spare room that goes before the content.
float Lead(Align align) {
    // Stretch counts as centred here, which shows when a maximum size keeps a stretched child
    // smaller than its room.
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5F;
}

Align Across(const Node& parent, const Node& child) {
    return child.GetPlacement().alignSelf.value_or(parent.GetArrangement().across);
}

// Divides the spare room in proportion to grow: 120 between children of 1 and 2 gives 40 and 80.
// What a child cannot take because of its maximum is left over, not passed on to the others. The
// lengths must be in the order of the flow.
void ShareOut(std::vector<float>& lengths, const std::vector<Node*>& flow, float spare,
              Extent Placement::* axis) {
    float shares = 0;
    for (const Node* child : flow) shares += child->GetPlacement().grow;
    if (shares <= 0 || spare <= 0) return;
    for (std::size_t i = 0; i < flow.size(); ++i) {
        const Placement& placement = flow[i]->GetPlacement();
        lengths[i] = std::min(lengths[i] + spare * placement.grow / shares, (placement.*axis).maxSize);
    }
}

// Where each length begins, counted from the start of the room.
std::vector<float> Starts(const std::vector<float>& lengths, float gap, float room, Align along) {
    const float spare = room - Sum(lengths, gap);
    // Along the main axis Stretch widens the gaps, not the children. Three lengths of 20 with a
    // gap of 10 in a room of 120 leave 40 spare, so the gap becomes 30 and they start at 0, 50 and
    // 100. A lone child is centred instead.
    const bool spreads = along == Align::Stretch && lengths.size() > 1 && spare > 0;
    if (spreads) gap += spare / static_cast<float>(lengths.size() - 1);
    std::vector<float> starts;
    float next = spreads ? 0 : spare * Lead(along);
    for (const float length : lengths) starts.push_back(std::exchange(next, next + length + gap));
    return starts;
}

// Seven children in three columns need 3 by 3 cells; with cells of 50 and gaps of 10 that is 3 *
// 60 - 10 = 170 each way. A single unfilled row is only as wide as its children. The number of
// columns must not be zero.
Vec2 GridSize(const Arrangement& grid, std::size_t count) {
    if (count == 0) return {};
    const auto columns = static_cast<float>(grid.columns);
    const Vec2 cells{std::min(columns, static_cast<float>(count)),
                     std::ceil(static_cast<float>(count) / columns)};
    return cells * (grid.cell + grid.gap) - grid.gap;
}

float Stretched(const Extent& extent, float parentLength) {
    // In a parent of 400, anchors 0.25 and 0.75 with insets of 10 leave 200 - 20 = 180.
    const float length = parentLength * (extent.to - extent.from) - extent.insetFrom - extent.insetTo;
    return std::clamp(length, 0.0F, extent.maxSize);
}

float Anchored(const Extent& extent, float parentLength, float length) {
    // Puts the point `own` of the child on the point `from` of the parent: with both at 1, a
    // length of 100 in 400 starts at 300, flush with the far edge.
    if (!extent.stretches) return parentLength * extent.from - length * extent.own;
    // Centres on the span between the insets, so a length cut by its maximum stays in the middle
    // of it. In a parent of 400 with insets of 20 and 0 the middle is 210, and a length of 100
    // starts at 160.
    const float middle = (parentLength * (extent.from + extent.to) + extent.insetFrom - extent.insetTo) / 2;
    return middle - length / 2;
}

}  // namespace

void Layout::Settle(Node& root) {
    // A change further down is noticed only if it has marked the root stale as well.
    if (!root.measured_.isStale) return;
    const float width = Width(root);
    Arrange(root, {width, Height(root, width)});
}

Layout::Nodes Layout::Flow(const Node& node) {
    Nodes flow;
    for (const auto& child : node.children_) {
        if (child->IsShown() && !child->placement_.floats) flow.push_back(child.get());
    }
    return flow;
}

float Layout::Width(Node& node) {
    // A fixed size wins over both the content and the maximum.
    if (node.placement_.x.size) return *node.placement_.x.size;
    auto& content = node.measured_.contentWidth;
    if (!content) {
        // Cached before the maximum is applied, which happens on each return.
        content = std::max(node.graphic_ ? node.graphic_->ContentWidth() : 0,
                           FlowWidth(node) + node.arrangement_.padding.Total().x);
    }
    return std::min(*content, node.placement_.x.maxSize);
}

float Layout::Height(Node& node, float width) {
    if (node.placement_.y.size) return *node.placement_.y.size;
    auto& content = node.measured_.contentHeightAtWidth;
    // The height holds for one width only, which is kept in x beside it; asking with another width
    // measures again and replaces the entry.
    if (!content || content->x != width) {
        const Vec2 padding = node.arrangement_.padding.Total();
        content = {width, std::max(node.graphic_ ? node.graphic_->ContentHeight(width) : 0,
                                   FlowHeight(node, width - padding.x) + padding.y)};
    }
    return std::min(content->y, node.placement_.y.maxSize);
}

float Layout::FlowWidth(const Node& node) {
    const Nodes flow = Flow(node);
    // A grid goes by its cells and does not ask its children.
    if (node.arrangement_.kind == Kind::Grid) return GridSize(node.arrangement_, flow.size()).x;
    std::vector<float> widths;
    // A growing child counts with its content here, though RowWidths starts it from zero, so a row
    // that fits its content leaves room for it.
    for (Node* child : flow) widths.push_back(Width(*child));
    if (node.arrangement_.kind == Kind::Row) return Sum(widths, node.arrangement_.gap.x);
    return widths.empty() ? 0 : std::ranges::max(widths);
}

float Layout::FlowHeight(const Node& node, float innerWidth) {
    const Nodes flow = Flow(node);
    const Kind kind = node.arrangement_.kind;
    if (kind == Kind::Grid) return GridSize(node.arrangement_, flow.size()).y;
    const auto rowWidths = kind == Kind::Row ? RowWidths(node, flow, innerWidth) : std::vector<float>();
    std::vector<float> heights;
    for (std::size_t i = 0; i < flow.size(); ++i) {
        heights.push_back(
            Height(*flow[i], kind == Kind::Row ? rowWidths[i] : WidthAcross(node, *flow[i], innerWidth)));
    }
    if (kind == Kind::Column) return Sum(heights, node.arrangement_.gap.y);
    return heights.empty() ? 0 : std::ranges::max(heights);
}

float Layout::WidthAcross(const Node& parent, Node& child, float room) {
    const Extent& extent = child.placement_.x;
    if (extent.size) return *extent.size;
    const bool stretches = Across(parent, child) == Align::Stretch;
    // The room can be negative when the padding is larger than the node.
    return std::max(0.0F, std::min(room, stretches ? extent.maxSize : Width(child)));
}

float Layout::HeightAcross(const Node& parent, Node& child, float width, float room) {
    const Extent& extent = child.placement_.y;
    if (extent.size) return *extent.size;
    if (Across(parent, child) == Align::Stretch) return std::clamp(room, 0.0F, extent.maxSize);
    // A text can shrink to fit; a group cannot.
    const float height = Height(child, width);
    return child.children_.empty() && room > 0 ? std::min(height, room) : height;
}

std::vector<float> Layout::RowWidths(const Node& row, const Nodes& flow, float room) {
    std::vector<float> widths;
    float shrinkable = 0;
    for (Node* child : flow) {
        const Placement& placement = child->placement_;
        // A growing child starts from its fixed size or from nothing, so its content does not
        // affect its share.
        widths.push_back(placement.grow > 0 ? placement.x.size.value_or(0) : Width(*child));
        if (!placement.x.size) shrinkable += widths.back();
    }
    const float spare = room - Sum(widths, row.arrangement_.gap.x);
    ShareOut(widths, flow, spare, &Placement::x);
    // Children without a fixed size shrink in proportion to their widths. With 100 fixed, 200 and
    // 100 free and a room of 340, the factor is 1 - 60 / 300 = 0.8, giving 160 and 80. If the
    // fixed widths alone are too much, the free ones drop to zero and the row overflows.
    for (std::size_t i = 0; spare < 0 && shrinkable > 0 && i < flow.size(); ++i) {
        if (!flow[i]->placement_.x.size) widths[i] *= std::max(0.0F, 1 + spare / shrinkable);
    }
    return widths;
}

void Layout::Arrange(Node& node, Vec2 size) {
    // Children are placed relative to this node, so a node that has merely moved needs no new pass
    // over its subtree.
    if (!node.measured_.isStale && node.measured_.size == size) return;
    node.measured_.size = size;
    node.measured_.isStale = false;

    const Arrangement& arrangement = node.arrangement_;
    // The pivot is the origin: a width of 200 with a pivot of 0.5 runs from -100 to 100.
    const Vec2 min = -(size * node.placement_.pivot);
    const Rect outer{min, min + size};
    const Insets& padding = arrangement.padding;
    const Rect inner{outer.min + Vec2{padding.left, padding.bottom},
                     outer.max - Vec2{padding.right, padding.top}};

    for (const auto& child : node.children_) {
        // Hidden children of a row, column or grid are not in the flow, so nothing below would
        // reach them.
        const bool keepsItsPlace =
            arrangement.paused || (arrangement.kind != Kind::Stack && !child->IsShown());
        // Floating children are placed against the whole node, padding included, even while the
        // arrangement is paused.
        if (child->placement_.floats) {
            PutFloating(*child, outer);
        } else if (keepsItsPlace && child->measured_.size != Vec2{}) {
            // The position stays, but the inside is still brought up to date at the last size.
            Arrange(*child, child->measured_.size);
        } else if (keepsItsPlace || arrangement.kind == Kind::Stack) {
            // Also gives a child that has no size yet a first place, although its parent is paused
            // or it is hidden.
            PutStacked(node, *child, inner);
        }
    }
    if (arrangement.paused) return;
    if (arrangement.kind == Kind::Row) ArrangeRow(node, inner);
    if (arrangement.kind == Kind::Column) ArrangeColumn(node, inner);
    if (arrangement.kind == Kind::Grid) ArrangeGrid(node, inner);
}

void Layout::ArrangeRow(const Node& row, Rect inner) {
    const Nodes flow = Flow(row);
    const Vec2 room = inner.Size();
    const auto widths = RowWidths(row, flow, room.x);
    const auto starts = Starts(widths, row.arrangement_.gap.x, room.x, row.arrangement_.along);
    for (std::size_t i = 0; i < flow.size(); ++i) {
        const float height = HeightAcross(row, *flow[i], widths[i], room.y);
        const float top = inner.max.y - (room.y - height) * Lead(Across(row, *flow[i]));
        Put(*flow[i], {inner.min.x + starts[i], top - height}, {widths[i], height});
    }
}

void Layout::ArrangeColumn(const Node& column, Rect inner) {
    const Nodes flow = Flow(column);
    const Vec2 room = inner.Size();
    const float gap = column.arrangement_.gap.y;
    std::vector<float> widths;
    std::vector<float> heights;
    for (Node* child : flow) {
        const Placement& placement = child->placement_;
        widths.push_back(WidthAcross(column, *child, room.x));
        heights.push_back(placement.grow > 0 ? placement.y.size.value_or(0) : Height(*child, widths.back()));
    }
    // Unlike a row, a column never shrinks its children: without spare room they keep their
    // heights and overflow.
    ShareOut(heights, flow, room.y - Sum(heights, gap), &Placement::y);
    const auto starts = Starts(heights, gap, room.y, column.arrangement_.along);
    for (std::size_t i = 0; i < flow.size(); ++i) {
        const float left = inner.min.x + (room.x - widths[i]) * Lead(Across(column, *flow[i]));
        Put(*flow[i], {left, inner.max.y - starts[i] - heights[i]}, {widths[i], heights[i]});
    }
}

// The block of cells is centred; a child with a size of its own keeps it, centred in its cell.
void Layout::ArrangeGrid(const Node& grid, Rect inner) {
    const Nodes flow = Flow(grid);
    const Arrangement& arrangement = grid.arrangement_;
    const Vec2 block = GridSize(arrangement, flow.size());
    // The way from the centre of the block to that of the first cell: with a block of 170 and
    // cells of 50 it is -60, and with gaps of 10 the columns lie at -60, 0 and 60.
    const Vec2 first = (arrangement.cell - block) / 2;
    for (std::size_t i = 0; i < flow.size(); ++i) {
        const auto [row, column] = std::div(static_cast<int>(i), arrangement.columns);
        const Vec2 step =
            Vec2{static_cast<float>(column), static_cast<float>(row)} * (arrangement.cell + arrangement.gap);
        // Normally the first cell is at the top left; reversed, it is at the bottom right and the
        // cells run leftwards and up.
        const Vec2 center =
            inner.Center() + (first + step) * (arrangement.reversed ? Vec2{-1, 1} : Vec2{1, -1});
        const Placement& placement = flow[i]->placement_;
        const Vec2 size{placement.x.size.value_or(arrangement.cell.x),
                        placement.y.size.value_or(arrangement.cell.y)};
        Put(*flow[i], center - size / 2, size);
    }
}

void Layout::PutStacked(const Node& parent, Node& child, Rect inner) {
    const Vec2 room = inner.Size();
    const float width = WidthAcross(parent, child, room.x);
    const Vec2 size{width, HeightAcross(parent, child, width, room.y)};
    // Alignment acts sideways only; vertically a stacked child is centred.
    Put(child, inner.min + (room - size) * Vec2{Lead(Across(parent, child)), 0.5F}, size);
}

void Layout::PutFloating(Node& child, Rect parent) {
    const Placement& placement = child.placement_;
    const Vec2 room = parent.Size();
    const float width = placement.x.stretches ? Stretched(placement.x, room.x) : Width(child);
    const float height = placement.y.stretches ? Stretched(placement.y, room.y) : Height(child, width);
    Put(child, parent.min + Vec2{Anchored(placement.x, room.x, width), Anchored(placement.y, room.y, height)},
        {width, height});
}

void Layout::Put(Node& child, Vec2 bottomLeft, Vec2 size) {
    // The position is that of the child's pivot, measured from the parent's. It must be set here,
    // since Arrange returns early when the size is unchanged.
    child.measured_.position = bottomLeft + size * child.placement_.pivot;
    Arrange(child, size);
}

}  // namespace torvik
