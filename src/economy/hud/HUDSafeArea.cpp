/*
 * Lowers the top of the base safe area by the counter bar's share of the canvas height.
 */
#include "economy/hud/HUDSafeArea.h"

#include "core/DI.h"
#include "economy/hud/HudManager.h"
#include "engine/scene/Screen.h"

namespace torvik {

void HUDSafeArea::OnEnabled() {
    if (const auto hud = DI::di().hudManager) hudRect_ = hud->view()->hudRect();
}

Rect HUDSafeArea::CalculateSafeArea() const {
    Rect anchors = SafeAreaScaler::CalculateSafeArea();
    // A bar 120 high on a canvas of 1920 takes 0.0625 off the top; without a bar nothing is taken.
    if (hudRect_) anchors.max.y -= hudRect_->Size().y / Screen::CanvasSize().y;
    return anchors;
}

}  // namespace torvik
