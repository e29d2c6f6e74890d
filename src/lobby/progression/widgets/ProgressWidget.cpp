/*
 * Moves the bar from the progress last shown to the present one. SetInitialView draws from the
 * system's Prev values, and ProcessUpdate then runs PlayChange, whose steps read the current
 * values. Subclasses decide how the badges look and how a demotion plays. The running change is
 * held in flow_, so a newer one can stop it.
 */
#include "lobby/progression/widgets/ProgressWidget.h"

#include "core/DI.h"
#include "lobby/progression/ProgressionSystem.h"

namespace torvik {
namespace {

// The sub-milestones cut the bar into equal segments.
float Position(int reached, float fraction, int subMilestones) {
    // Three sub-milestones make four segments, so two reached and half of the next give 2.5 / 4 =
    // 0.625. The lower bound of 1 keeps the divisor from reaching zero.
    return (static_cast<float>(reached) + fraction) / static_cast<float>(std::max(subMilestones + 1, 1));
}

}  // namespace

ProgressionSystem& ProgressWidget::Progression() {
    return *DI::di().progressionSystem;
}

// The need and the markers are those of the arena that the badge names, which a change may have left.
void ProgressWidget::SetInitialView() {
    const ProgressionSystem& system = Progression();
    SetBadges(system.PrevCompletedMilestonesCount());
    bar_.progressBar->ShowSubMilestoneMarkers(system.PrevTotalSubMilestones());
    bar_.progressBar->SetFiller(Position(system.PrevCompletedSubMilestoneCount(),
                                         system.PrevCompletionPercentage(), system.PrevTotalSubMilestones()));
    bar_.progressBar->UpdateTrophy(system.prevTrophyCount(), system.prevNextBigMsTrophyCount());
}

void ProgressWidget::ProcessUpdate() {
    ProgressionSystem& system = Progression();
    if (!system.viewUpdateAvailable()) return;
    flow_.Stop();
    // The gain is computed from the Prev count before OnViewUpdated reports the change as taken
    // up.
    flow_ = Run(PlayChange(system.CompletedMilestonesCount() - system.PrevCompletedMilestonesCount()));
    system.OnViewUpdated();
}

Task<> ProgressWidget::PlayChange(int arenasGained) {
    if (arenasGained > 0) {
        co_await PlayPromotion();
    } else if (arenasGained < 0) {
        co_await PlayDemotion();
    } else {
        ShowCurrentTrophies();
        co_await FillToCurrent();
    }
}

Task<> ProgressWidget::PlayPromotion() {
    co_await LeaveArena(1);
    SetBadges(Progression().CompletedMilestonesCount());
    ShowCurrentTrophies();
    co_await FillToCurrent();
}

Task<> ProgressWidget::LeaveArena(float edge) {
    co_await bar_.progressBar->SetFillerWithAnimation(edge);
    // An edge of 1 fills the bar and restarts it empty for the next arena; an edge of 0 drains it
    // and restarts it full.
    bar_.progressBar->SetFiller(1 - edge);
    co_await Seconds(0.5F);
}

Tween ProgressWidget::FillToCurrent() {
    const ProgressionSystem& system = Progression();
    bar_.progressBar->ShowSubMilestoneMarkers(system.TotalSubMilestones());
    return bar_.progressBar->SetFillerWithAnimation(Position(
        system.CompletedSubMilestoneCount(), system.CompletionPercentage(), system.TotalSubMilestones()));
}

void ProgressWidget::ShowCurrentTrophies() {
    bar_.progressBar->UpdateTrophy(Progression().currentTrophyCount(), Progression().nextBigMsTrophyCount());
}

}  // namespace torvik
