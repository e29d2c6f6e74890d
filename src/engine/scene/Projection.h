// The nodes that are on screen, back to front, each with how it gets there. Drawing and hit testing both work
// from it, so what is seen is what is hit. Valid until the tree next changes. Inside the engine only.
#pragma once

#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/scene/Node.h"

namespace torvik {

class Projection {
public:
    struct Entry {
        // The part of its rectangle that is not clipped away, in pixels.
        Rect VisiblePixels() const { return toPixels.Bounds(rect).Intersection(clip); }

        Node* node = nullptr;
        Rect rect;
        Affine toPixels;
        Rect clip;
        float opacity = 1;
        int order = 0;
        bool ignoresPointer = false;
    };

    Projection();

    const std::vector<Entry>& Entries() const { return entries_; }
    void Paint(DrawList& list) const;
    // The topmost node that blocks or handles the pointer there, or null.
    Node* Hit(Vec2 pixel) const;

private:
    // `entry` comes in as the parent's.
    void Visit(Node& node, Entry entry);

    std::vector<Entry> entries_;
};

}  // namespace torvik
