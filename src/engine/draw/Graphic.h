// A component that shows something in its node's rectangle. A node holds at most one.
#pragma once

#include "engine/draw/DrawList.h"
#include "engine/scene/Component.h"

namespace torvik {

// Takes a graphic's shapes, in its node's own coordinates, into the frame's draw list.
class Painter {
public:
    Painter(DrawList& list, const Affine& toPixels, Rect clip, float opacity)
        : list_(list), toPixels_(toPixels), clip_(clip), opacity_(opacity) {}

    void Draw(Sprite sprite, Rect where, Color tint, float degrees = 0) const;
    void Draw(TextRun text, Rect where, Color tint) const;
    void Draw(Polygon polygon, Color color) const;
    Painter ClippedTo(Rect where) const;

private:
    void Add(DrawItem item, Rect where, float degrees) const;

    DrawList& list_;
    Affine toPixels_;
    Rect clip_;
    float opacity_;
};

class Graphic : public Component {
public:
    // Tints a picture; is the colour of a text or a line.
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    virtual void Paint(const Painter& painter, Rect rect) const = 0;
    // What it needs of a node without a size.
    virtual float ContentWidth() const { return 0; }
    virtual float ContentHeight(float /*width*/) const { return 0; }

private:
    Color color_;
};

}  // namespace torvik
