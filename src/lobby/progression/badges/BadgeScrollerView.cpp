/*
 * Plays the step to a new badge and then hands out the waiting rewards one at a time. BadgeSystem
 * holds the state; this view reads it, and each reward waits for the claim of the one before.
 */
#include "lobby/progression/badges/BadgeScrollerView.h"

#include "core/DI.h"
#include "economy/EconomyManager.h"
#include "lobby/progression/badges/BadgeSystem.h"
#include "ui/popups/PopupHandler.h"

namespace torvik {

void BadgeScrollerView::OnStarted() {
    badgeSystem_ = DI::di().badgeSystem;
    badgeSystem_->OnReadyToUse.Subscribe(this, &BadgeScrollerView::ProcessPendingUpdates);
    // The system may have become ready before this view subscribed, and the event would then be
    // missed.
    if (badgeSystem_->readyToUse()) Run(ProcessPendingUpdates());
}

Task<> BadgeScrollerView::ProcessPendingUpdates() {
    const Ref<BadgeProgressbar> bar = view_.progressbar;
    const int index = badgeSystem_->CurrentBadgeIndex();
    bar->UpdateTrophy(badgeSystem_->currentTrophies(), badgeSystem_->nextTrophyRequirement());
    if (badgeSystem_->updateAvailable()) {
        // With index 3 the badges first read 2, 3, 4; once the bar is full they move on to 3, 4,
        // 5, and the bar fills again to the real fraction.
        SetBadges(index - 1);
        bar->SetFiller(0);
        co_await bar->SetFillerWithAnimation(1);
        SetBadges(index);
        co_await Seconds(0.66F);
        co_await bar->SetFillerWithAnimation(badgeSystem_->CompletionPercentage());
        co_await Seconds(0.5F);
    } else {
        SetBadges(index);
        bar->SetFiller(badgeSystem_->CompletionPercentage());
    }
    co_await RewardFlow();
}

Task<> BadgeScrollerView::RewardFlow() {
    // The loop ends because ProcessRewardWithView takes the badge off the list before it opens the
    // popup.
    while (!badgeSystem_->pendingRewards().empty()) {
        // The popup before stays open while its coins fly, and the router would refuse this one.
        co_await UntilNoPopupIsOpen();
        const Promise<> claimed;
        badgeSystem_->ProcessRewardWithView(badgeSystem_->pendingRewards().front(),
                                            {this, [claimed] {
                                                 DI::di().economyManager->UpdateEconomyInView();
                                                 claimed.Resolve();
                                             }});
        co_await claimed.GetFuture();
    }
}

void BadgeScrollerView::SetBadges(int index) {
    // In the first arena, index 0, there is no badge to the left.
    view_.lBadge->SetShown(index >= 1);
    view_.lBadge->SetIndex(index);
    view_.mBadge->SetIndex(index + 1);
    view_.rBadge->SetIndex(index + 2);
}

}  // namespace torvik
