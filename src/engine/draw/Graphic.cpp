/*
 * Turns shapes placed in a node's y-up coordinates into draw items with their own y-down space.
 * The Draw overloads prepare the shape, and Add applies opacity, placement and clip and drops what
 * cannot be seen. Items are appended, so the order of calls is the order from back to front.
 */
#include "engine/draw/Graphic.h"

namespace torvik {
namespace {

// Outlines and smoothed edges reach a little outside an item, in canvas units.
constexpr float kBleed = 16;

}  // namespace

void Painter::Draw(Sprite sprite, Rect where, Color tint, float degrees) const {
    if (!std::holds_alternative<std::monostate>(sprite))
        Add({.shape = std::move(sprite), .tint = tint}, where, degrees);
}

void Painter::Draw(TextRun text, Rect where, Color tint) const {
    Add({.shape = std::move(text), .tint = tint}, where, 0);
}

void Painter::Draw(Polygon polygon, Color color) const {
    if (polygon.points.size() < 3) return;
    Rect bounds{polygon.points.front(), polygon.points.front()};
    for (const Vec2 point : polygon.points) bounds = bounds.Including(point);
    // Moves the points into item space: with bounds from {10, 20} to {30, 50}, the point {10, 50}
    // becomes {0, 0}.
    for (Vec2& point : polygon.points) point = {point.x - bounds.min.x, bounds.max.y - point.y};
    Add({.shape = std::move(polygon), .tint = color}, bounds, 0);
}

Painter Painter::ClippedTo(Rect where) const {
    // Clips are upright in pixels, so a turned rectangle clips to the box around it.
    return {list_, toPixels_, clip_.Intersection(toPixels_.Bounds(where)), opacity_};
}

void Painter::Add(DrawItem item, Rect where, float degrees) const {
    item.tint.a = Clamp01(item.tint.a * opacity_);
    if (item.tint.a <= 0 || where.IsEmpty()) return;
    item.size = where.Size();
    item.clip = clip_;
    // Read from the right: centre the item on zero, flip y and turn, move to its place, then go to
    // pixels.
    item.toPixels =
        toPixels_ * Affine::Of(where.Center(), degrees, {1, -1}) * Affine{.origin = -item.size / 2};
    if (item.toPixels.Bounds(Rect{{}, item.size}.Grown(kBleed)).Intersection(clip_).IsEmpty()) return;
    list_.items.push_back(std::move(item));
}

}  // namespace torvik
