/*
 * Draws the bar through the widgets in view_; direct and animated fills both end in SetFiller,
 * which the tween calls as it runs.
 */
#include "lobby/progression/widgets/BadgeProgressbar.h"

#include <fmt/format.h>

#include "support/Log.h"

namespace torvik {

void BadgeProgressbar::SetFiller(float share) {
    view_.filler->SetFill(share);
}

Tween BadgeProgressbar::SetFillerWithAnimation(float share) {
    if (isBusy()) Log::Warning("Progress bar is busy!");
    fill_.Kill();
    // Starting from the fill now on screen keeps a takeover midway from making the bar jump.
    fill_ = tween::Float(*this, view_.filler->Fill(), Clamp01(share), view_.fillSpeed,
                         {this, &BadgeProgressbar::SetFiller});
    return fill_;
}

void BadgeProgressbar::UpdateTrophy(int current, int max) {
    view_.trophyCountIndicator->SetText(max == -1 ? "Locked!" : fmt::format("{}/{}", current, max));
}

void BadgeProgressbar::ShowSubMilestoneMarkers(int count) {
    while (std::ssize(subMsIndicators_) < count) subMsIndicators_.emplace_back(view_.addMarker());
    // With four markers and a count of two, the first two show and the others hide, kept for a
    // larger count.
    for (const Ref<Node>& marker : subMsIndicators_) marker->SetActive(count-- > 0);
}

}  // namespace torvik
