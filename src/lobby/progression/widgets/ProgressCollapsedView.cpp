/*
 * Draws the last shown progress on activation and at once plays a waiting change; without one,
 * ProcessUpdate returns and the drawn state stays.
 */
#include "lobby/progression/widgets/ProgressCollapsedView.h"

#include "lobby/progression/ProgressionSystem.h"

namespace torvik {

void ProgressCollapsedView::Activate() {
    GetNode().SetActive(true);
    Progression().OnUpdateAvailable.Resubscribe(this, &ProgressCollapsedView::ProcessUpdate);
    SetInitialView();
    ProcessUpdate();
}

Task<> ProgressCollapsedView::PlayDemotion() {
    co_await LeaveArena(0);
    SetBadges(Progression().CompletedMilestonesCount());
    // SetBadges hides the last arena, but a player who drops from it has already seen it: with 10
    // milestones and 9 left, this shows badge 10 again.
    bar().nextBadge->SetShown(true);
    ShowCurrentTrophies();
    co_await FillToCurrent();
}

void ProgressCollapsedView::SetBadges(int arena) {
    bar().badge->SetIndex(arena);
    bar().nextBadge->SetIndex(arena + 1);
    // The last arena stays a secret until it is reached.
    bar().nextBadge->SetShown(arena + 1 < Progression().TotalMilestones());
}

}  // namespace torvik
