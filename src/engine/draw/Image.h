#pragma once

#include "engine/draw/Graphic.h"

namespace torvik {

// Shows a sprite in its node, which gives it its size.
class Image final : public Graphic {
public:
    explicit Image(Sprite sprite = {}) : sprite_(std::move(sprite)) {}

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }

    // Shows only that share of the picture, clamped to 0..1, from one edge: a progress bar.
    enum class Edge { Left, Bottom, Top };
    float Fill() const { return fill_; }
    void SetFill(float share) { fill_ = Clamp01(share); }
    void SetFillEdge(Edge edge) { fillEdge_ = edge; }

    void Paint(const Painter& painter, Rect rect) const override;

private:
    Sprite sprite_;
    float fill_ = 1;
    Edge fillEdge_ = Edge::Left;
};

}  // namespace torvik
