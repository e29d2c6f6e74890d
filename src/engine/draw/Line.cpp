/*
 * Turns a list of points into one closed polygon: along the left edge, round the arrowhead if
 * there is one, and back along the right. SetWorldPoints brings points into the node's coordinates
 * and passes them to SetPoints, which drops neighbouring repeats so that each leg Paint looks at
 * has a direction.
 */
#include "engine/draw/Line.h"

namespace torvik {
namespace {

// Sharper bends than this are blunted rather than drawn out to a spike.
constexpr float kLongestMitre = 3;

Vec2 Unit(Vec2 vector) {
    return vector.Length() > 0 ? vector / vector.Length() : Vec2{};
}
Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

// From a point of the line to its left edge, for a line two units wide.
Vec2 Mitre(const std::vector<Vec2>& points, std::size_t i) {
    const Vec2 arriving = i > 0 ? Unit(points[i] - points[i - 1]) : Unit(points[1] - points[0]);
    const Vec2 leaving = i + 1 < points.size() ? Unit(points[i + 1] - points[i]) : arriving;
    // The mean of two unit vectors is shorter the sharper the bend, so dividing by its length lets
    // the edges of both legs meet. A right angle gives 0.71 and a mitre of 1.41; anything under a
    // third counts as a third.
    const Vec2 mean = (arriving + leaving) / 2;
    return LeftOf(Unit(mean)) / std::max(mean.Length(), 1 / kLongestMitre);
}

}  // namespace

void Line::SetPoints(std::vector<Vec2> points) {
    points.erase(std::unique(points.begin(), points.end()), points.end());
    points_ = std::move(points);
}

void Line::SetWorldPoints(std::vector<Vec2> points) {
    const Affine toLocal = GetNode().ToWorld().Inverse();
    for (Vec2& point : points) point = toLocal.Apply(point);
    SetPoints(std::move(points));
}

void Line::Paint(const Painter& painter, Rect) const {
    if (points_.size() < 2) return;
    std::vector<Vec2> shaft = points_;
    const Vec2 tip = shaft.back();
    const Vec2 lastLeg = tip - shaft[shaft.size() - 2];
    // A head longer than the last leg would turn that leg round, so the shaft keeps at least a
    // tenth of it.
    shaft.back() = tip - Unit(lastLeg) * std::min(style_.headLength, lastLeg.Length() * 0.9F);

    Polygon outline;
    for (std::size_t i = 0; i < shaft.size(); ++i)
        outline.points.push_back(shaft[i] + Mitre(shaft, i) * (style_.width / 2));
    if (style_.headLength > 0) {
        const Vec2 barb = LeftOf(Unit(lastLeg)) * (style_.headWidth / 2);
        outline.points.insert(outline.points.end(), {shaft.back() + barb, tip, shaft.back() - barb});
    }
    for (std::size_t i = shaft.size(); i-- > 0;)
        outline.points.push_back(shaft[i] - Mitre(shaft, i) * (style_.width / 2));
    painter.Draw(std::move(outline), GetColor());
}

}  // namespace torvik
