#pragma once

#include <vector>

#include "engine/draw/Graphic.h"

namespace torvik {

// A thick line through points in its node's own coordinates, in the graphic's colour; with a head, an arrow.
class Line final : public Graphic {
public:
    struct Style {
        float width = 20;
        float headLength = 0;
        float headWidth = 0;
    };

    explicit Line(Style style) : style_(style) {}

    void SetStyle(Style style) { style_ = style; }
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    void SetWorldPoints(std::vector<Vec2> points);

    void Paint(const Painter& painter, Rect rect) const override;

private:
    Style style_;
    std::vector<Vec2> points_;
};

}  // namespace torvik
