/*
 * Turns the screen's safe rectangle into anchors for the node, at the start and again when the
 * pixel size differs from the one last applied.
 */
#include "ui/layout/SafeArea.h"

#include "engine/scene/Screen.h"

namespace torvik {

void SafeAreaScaler::ApplySafeArea() {
    const Rect anchors = CalculateSafeArea();
    GetNode().SetAnchors(anchors.min, anchors.max);
    appliedTo_ = Screen::PixelSize();
}

Rect SafeAreaScaler::CalculateSafeArea() const {
    const Rect safe = Screen::SafeArea();
    const Vec2 screen = Screen::PixelSize();
    // On a screen of 1000 by 2000, a safe area from (50, 80) to (950, 1900) gives anchors (0.05,
    // 0) and (0.95, 0.95).
    return {{safe.min.x / screen.x, 0}, {safe.max.x / screen.x, safe.max.y / screen.y}};
}

void SafeAreaScaler::OnFrame() {
    if (Screen::PixelSize() != appliedTo_) ApplySafeArea();
}

}  // namespace torvik
