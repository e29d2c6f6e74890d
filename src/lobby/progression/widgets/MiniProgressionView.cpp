#include "lobby/progression/widgets/MiniProgressionView.h"

#include "core/DI.h"
#include "economy/EconomyManager.h"
#include "economy/rewards/RewardProcessViews.h"
#include "lobby/progression/ProgressionSystem.h"
#include "support/Log.h"

namespace torvik {

void MiniProgressionView::Activate() {
    Progression().OnUpdateAvailable.Resubscribe(this, &MiniProgressionView::ProcessUpdate);
    SetInitialView();
    container_->SetActive(true);
}

Task<> MiniProgressionView::PlayChange(int arenasGained) {
    return Progression().NewMSUnlockAvailable() ? Unlock(arenasGained)
                                                : ProgressWidget::PlayChange(arenasGained);
}

Task<> MiniProgressionView::PlayDemotion() {
    co_await LeaveArena(0);
    SetCurrentBadge(Progression().CompletedMilestonesCount());
    bar().nextBadge->SetShown(true);
    co_await FillToCurrent();
    bar().nextBadge->SetIndex(Progression().NextMilestoneIndex());
    ShowCurrentTrophies();
    co_await Seconds(0.5F);
}

// One reward only: any others wait for the lobby's ladder.
Task<> MiniProgressionView::Unlock(int arenasGained) {
    const Routine fill = Run(ProgressWidget::PlayChange(arenasGained));
    co_await Seconds(0.5F);
    if (arenasGained != 0) co_await fill;

    const ProgressionItem item = Progression().GetNextPendingReward();
    const BaseCombinedEconomyModel reward = DI::di().economyManager->GetMilestoneUnlockReward(item.id);
    GetNode().Get<IRewardProcessView>()->ShowRewardView(reward, {});
    co_await Seconds(2.5F);
}

void MiniProgressionView::SetCurrentBadge(int arena) {
    Log::Info("MiniProgressionView :: SetCurrentBadge :: " + std::to_string(arena));
    bar().badge->SetIndex(arena);
}

void MiniProgressionView::SetBadges(int arena) {
    SetCurrentBadge(arena);
    bar().nextBadge->SetIndex(std::min(arena + 1, Progression().TotalMilestones()));
    bar().nextBadge->SetShown(arena < Progression().TotalMilestones());
}

}  // namespace torvik
