/*
 * Walks the tree once from the root, handing each child its parent's transform, clip, opacity and
 * order, and lists the nodes that have components or block the pointer. The list is then ordered
 * by sorting order. Paint goes through it forwards and Hit backwards, so the last one painted is
 * the first one asked.
 */
#include "engine/scene/Projection.h"

#include <ranges>

#include "engine/draw/Graphic.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/Layout.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"

namespace torvik {
namespace {

constexpr float kInvisible = 1.0F / 512;
// How far a row of a list may reach outside its own rectangle, in canvas units.
constexpr float kOverhang = 500;

}  // namespace

Projection::Projection() {
    Node& root = Scenes::Root();
    Layout::Settle(root);
    Visit(root, {.toPixels = Screen::WorldToPixels(), .clip = {{}, Screen::PixelSize()}});
    // The sort must be stable, so that nodes of equal order keep their order in the tree.
    if (!std::ranges::is_sorted(entries_, {}, &Entry::order))
        std::ranges::stable_sort(entries_, {}, &Entry::order);
}

void Projection::Visit(Node& node, Entry entry) {
    entry.opacity *= node.opacity_;
    // Opacities are at most 1, so no descendant could be more visible. Two nested nodes at 0.04
    // give 0.0016, which is below the limit of about 0.00195.
    if (!node.IsShown() || entry.opacity < kInvisible) return;
    entry.toPixels = entry.toPixels * node.ToParent();
    // Something scaled to nothing has no inverse, which Hit needs.
    if (entry.toPixels.Determinant() == 0) return;

    const Vec2 min = -(node.measured_.size * node.placement_.pivot);
    entry.node = &node;
    entry.rect = {min, min + node.measured_.size};
    entry.order = node.sortingOrder_.value_or(entry.order);
    entry.ignoresPointer |= node.ignoresPointer_;
    if (node.clipRect_) entry.clip = entry.clip.Intersection(Screen::WorldToPixels().Bounds(*node.clipRect_));

    const bool isListed = !node.placement_.floats && node.parent_ &&
                          node.parent_->arrangement_.kind != Arrangement::Kind::Stack;
    // Drops a row with all its descendants, which spares long lists the walk. Children of a Stack
    // and floating nodes are not dropped this way.
    if (isListed && entry.toPixels.Bounds(entry.rect.Grown(kOverhang)).Intersection(entry.clip).IsEmpty())
        return;

    if (node.blocksPointer_ || !node.components_.empty()) entries_.push_back(entry);
    // Comes after the node's own entry is stored, so that only its descendants are clipped.
    if (node.clipsChildren_) entry.clip = entry.VisiblePixels();
    if (entry.clip.IsEmpty()) return;
    for (const auto& child : node.children_) Visit(*child, entry);
}

void Projection::Paint(DrawList& list) const {
    list.pixelSize = Screen::PixelSize();
    list.pixelsPerUnit = Screen::PixelsPerUnit();
    list.items.clear();
    for (const Entry& entry : entries_) {
        const Graphic* graphic = entry.node->graphic_;
        if (graphic && graphic->IsEnabled())
            graphic->Paint({list, entry.toPixels, entry.clip, entry.opacity}, entry.rect);
    }
}

Node* Projection::Hit(Vec2 pixel) const {
    for (const Entry& entry : entries_ | std::views::reverse) {
        if (entry.ignoresPointer || entry.rect.IsEmpty() || !entry.clip.Contains(pixel)) continue;
        // Testing in the node's own space keeps hits exact for turned and scaled nodes.
        if (!entry.rect.Contains(entry.toPixels.Inverse().Apply(pixel))) continue;
        if (entry.node->blocksPointer_ || HandlerOf(*entry.node)) return entry.node;
    }
    return nullptr;
}

}  // namespace torvik
