#include "companions/boosters/HintArrow.h"

#include "engine/scene/Screen.h"

namespace torvik {
namespace {

constexpr float kTailWidth = 0.02F * Screen::kUnitsPerWorldUnit;
constexpr float kNeckWidth = 0.1F * Screen::kUnitsPerWorldUnit;
constexpr float kHeadLength = 44;
constexpr float kHeadWidth = 52;
constexpr float kBoldness = 5;
constexpr float kEdge = 4.5F;
constexpr Color kEdgeColor = Color::Hex(0x16214D);

// `margin` grows the arrow on every side.
Polygon Outline(Vec2 tail, Vec2 tip, float margin) {
    const Vec2 along = (tip - tail) / (tip - tail).Length();
    const Vec2 across{-along.y, along.x};
    const Vec2 back = tail - along * margin;
    const Vec2 neck = tip - along * (kHeadLength + margin);
    const Vec2 toTailSide = across * (kTailWidth / 2 + margin);
    const Vec2 toNeckSide = across * (kNeckWidth / 2 + margin);
    const Vec2 toBarb = across * (kHeadWidth / 2 + margin * 1.7F);
    return {{back + toTailSide, neck + toNeckSide, neck + toBarb, tip + along * (margin * 2), neck - toBarb,
             neck - toNeckSide, back - toTailSide}};
}

}  // namespace

void HintArrow::Paint(const Painter& painter, Rect /*rect*/) const {
    if (!from_ || !to_) return;
    const Affine toLocal = GetNode().ToWorld().Inverse();
    const Vec2 tail = toLocal.Apply(from_->WorldPosition());
    const Vec2 tip = toLocal.Apply(to_->WorldPosition());
    if (tail == tip) return;
    // The tapered shaft alone would be a hair at its tail, so it is drawn boldened, and then edged.
    painter.Draw(Outline(tail, tip, kBoldness + kEdge), kEdgeColor);
    painter.Draw(Outline(tail, tip, kBoldness), GetColor());
}

}  // namespace torvik
