#include "lobby/progression/widgets/MiniProgressionView.h"

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/popups/PopupType.h"
#include "economy/EconomyManager.h"
#include "economy/rewards/RewardPopupModels.h"
#include "lobby/ladder/Signal.h"
#include "lobby/progression/ProgressionSystem.h"
#include "support/Log.h"
#include "ui/popups/PopupHandler.h"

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

// One reward only: any others wait for the lobby's ladder. It is told as the ladder tells it, and claimed as
// there, so that a milestone reads alike whichever screen hands it out.
Task<> MiniProgressionView::Unlock(int arenasGained) {
    const Routine fill = Run(ProgressWidget::PlayChange(arenasGained));
    co_await Seconds(0.5F);
    if (arenasGained != 0) co_await fill;

    const ProgressionItem item = Progression().GetNextPendingReward();
    const BaseCombinedEconomyModel reward = DI::di().economyManager->GetMilestoneUnlockReward(item.id);
    const Signal claim;
    isClaiming_ = true;
    co_await UntilNoPopupIsOpen();
    EventsModel::ShowPopup.Raise(
        PopupType::RewardFeedback,
        PopupModels::RewardPopup(reward, "CONGRATULATIONS!",
                                 item.type == MilestoneType::BIG_MS ? "You have unlocked an Arena!"
                                                                    : "You have cleared a Milestone!",
                                 claim.Sender()));
    co_await claim.Sent();
    isClaiming_ = false;
    DI::di().economyManager->UpdateEconomyInView();
}

// Pending coins cannot be spent, so a reward must not stay pending because the screen was left.
void MiniProgressionView::OnDestroyed() {
    if (isClaiming_) DI::di().economyManager->UpdateEconomyInView();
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
