#include "lobby/progression/widgets/ProgressWidget.h"

#include "core/DI.h"
#include "lobby/progression/ProgressionSystem.h"

namespace torvik {

ProgressionSystem& ProgressWidget::Progression() {
    return *DI::di().progressionSystem;
}

void ProgressWidget::SetInitialView() {
    const ProgressionSystem& system = Progression();
    SetBadges(system.PrevCompletedMilestonesCount());
    bar_.progressBar->ShowSubMilestoneMarkers(system.TotalSubMilestones());
    bar_.progressBar->SetFiller(
        Position(system.PrevCompletedSubMilestoneCount(), system.PrevCompletionPercentage()));
    bar_.progressBar->UpdateTrophy(system.prevTrophyCount(), system.nextBigMsTrophyCount());
}

void ProgressWidget::ProcessUpdate() {
    ProgressionSystem& system = Progression();
    if (!system.viewUpdateAvailable()) return;
    flow_.Stop();
    flow_ = Run(PlayChange(system.CompletedMilestonesCount() - system.PrevCompletedMilestonesCount()));
    system.OnViewUpdated();
}

Task<> ProgressWidget::PlayChange(int arenasGained) {
    const Ref<BadgeProgressbar> progressBar = bar_.progressBar;
    if (arenasGained != 0) {
        // The bar runs out at one end of the old arena and comes in at the other end of the new one.
        const float edge = arenasGained > 0 ? 1 : 0;
        co_await progressBar->SetFillerWithAnimation(edge);
        progressBar->SetFiller(1 - edge);
        co_await Seconds(0.5F);
    }
    const ProgressionSystem& system = Progression();
    SetBadges(system.CompletedMilestonesCount());
    progressBar->ShowSubMilestoneMarkers(system.TotalSubMilestones());
    progressBar->UpdateTrophy(system.currentTrophyCount(), system.nextBigMsTrophyCount());
    co_await progressBar->SetFillerWithAnimation(
        Position(system.CompletedSubMilestoneCount(), system.CompletionPercentage()));
}

float ProgressWidget::Position(int subMilestones, float fraction) const {
    const int segments = Progression().TotalSubMilestones() + 1;
    return (static_cast<float>(subMilestones) + fraction) / static_cast<float>(std::max(segments, 1));
}

}  // namespace torvik
