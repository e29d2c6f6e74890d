// What the ladder plays: the bar's climb, an item's unlocking, and the popup of its reward.
#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/sound/Sounds.h"
#include "economy/EconomyManager.h"
#include "economy/rewards/RewardPopupModels.h"
#include "lobby/ladder/MilestoneProgressBarView.h"
#include "lobby/ladder/MilestoneProgressionView.h"
#include "lobby/ladder/Signal.h"
#include "ui/popups/PopupHandler.h"

namespace torvik {

Task<> MilestoneProgressionView::AnimateFlow(MSPendingData data) {
    const std::string& id = data.rewardMs.id;
    playing_ = data;
    BlockUserInteraction(true);
    // Milestones that were jumped over give no reward, but they lie behind the player.
    if (const int below = NumberOf(id) - 1; below > unlockedItems_) UnlockLowest(below);
    co_await Seconds(1);
    UpdateTrophyCount(data.trophies);
    co_await Seconds(0.75F);

    Routine unlocking;
    if (data.rewardMs.type == MilestoneType::BIG_MS && milestoneObjects_.Find(id)) {
        unlocking = Run(UnlockMilestone(id));
        OndrixUtils::PlaySoundFX("MainMilestoneUnlock");
    } else if (data.rewardMs.type == MilestoneType::SUB_MS && subMsObjects_.Find(id)) {
        unlocking = Run(UnlockSubMilestone(id));
        OndrixUtils::PlaySoundFX("SubMilestoneUnlock");
    }
    BlockUserInteraction(false);

    co_await unlocking;
    playing_.reset();
    onRewardPlayed.Raise();
}

Task<> MilestoneProgressionView::FillTo(int newCount) {
    const Signal fill;
    BlockUserInteraction(true);
    if (newCount < std::exchange(trophies_, newCount)) OndrixUtils::PlaySoundFX("MilestoneDemotion");
    view_.progressBarView->UpdateTrophy(newCount, true, fill.Sender());
    // The view follows the climb, so that it has not far to jump at its end.
    while (!fill.IsSent()) {
        co_await NextFrame();
        JumpToFiller();
    }
    BlockUserInteraction(false);
    DoAutoScroll();
}

// The ladder may have been built with the item unlocked already, which must not count twice.
void MilestoneProgressionView::PlayUnlockStep(const std::string& id, const Action& listener) {
    unlockedItems_ = std::max(unlockedItems_, NumberOf(id));
    view_.progressBarView->UpdateWithAnimation(displayedItems_, unlockedItems_, listener);
}

Task<> MilestoneProgressionView::UnlockMilestone(std::string id) {
    const Ref<MilestoneUIItem> item = milestoneObjects_.At(id);
    const MSViewData arena = *std::ranges::find(milestoneData_, id, &MSViewData::id);
    const Signal animation;
    BlockUserInteraction(true);
    PlayUnlockStep(id, {this, [item, animation] { item->Unlock(true, animation.Sender()); }});
    co_await animation.Sent();

    DisplaySubMilestones(arena.subMilestones);
    OnViewRefresh();
    FocusHighestUnlockedMilestone(id);
    BlockUserInteraction(false);
    co_await ShowRewardPopup(arena.reward, "You have unlocked an Arena!");
}

Task<> MilestoneProgressionView::UnlockSubMilestone(std::string id) {
    const Ref<SubMilestoneView> item = subMsObjects_.At(id);
    const Signal shake;
    BlockUserInteraction(true);
    PlayUnlockStep(id, {this, [item, shake] { item->Unlock(true, shake.Sender()); }});
    co_await shake.Sent();

    OnViewRefresh();
    BlockUserInteraction(false);
    co_await ShowRewardPopup(subMilestoneData_.At(id).reward, "You have cleared a Milestone!");
}

Task<> MilestoneProgressionView::ShowRewardPopup(BaseCombinedEconomyModel reward, std::string unlockMsg) {
    const Signal claim;
    ++waitingUserInteractions_;
    // Only until it is asked for: should the popup be lost, the player can still leave.
    BlockUserInteraction(true);
    co_await Seconds(0.6F);
    co_await UntilNoPopupIsOpen();
    EventsModel::ShowPopup.Raise(
        PopupType::RewardFeedback,
        PopupModels::RewardPopup(reward, "CONGRATULATIONS!", unlockMsg, claim.Sender()));
    BlockUserInteraction(false);
    co_await claim.Sent();
    co_await OnRewardsAccepted();
}

Task<> MilestoneProgressionView::OnRewardsAccepted() {
    if (waitingUserInteractions_ > 0) --waitingUserInteractions_;
    DI::di().economyManager->UpdateEconomyInView();
    co_await AutoScroll(true);
}

Task<> MilestoneProgressionView::DelayExecute(Action task, float delayTime) {
    co_await Seconds(delayTime);
    task();
}

// Pending coins cannot be spent, so a reward must not stay pending because its scene was left.
void MilestoneProgressionView::OnDestroyed() {
    if (playing_) DI::di().economyManager->UpdateEconomyInView();
}

void MilestoneProgressionView::Interrupt() {
    if (ladder_.empty()) return;
    StopRoutines();
    runningAnimations_ = waitingUserInteractions_ = 0;
    view_.touchBlocker->SetActive(false);
    const auto reward = std::exchange(playing_, {});
    UnlockLowest(reward ? NumberOf(reward->rewardMs.id) : 0);
    if (reward) DI::di().economyManager->UpdateEconomyInView();
}

}  // namespace torvik
