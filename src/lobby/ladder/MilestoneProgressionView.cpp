#include "lobby/ladder/MilestoneProgressionView.h"

#include "core/DI.h"
#include "core/EventsModel.h"
#include "economy/EconomyManager.h"
#include "lobby/ladder/MilestoneProgressBarView.h"
#include "ui/layout/AutoScrollHelper.h"
#include "ui/popups/PopupHandler.h"
#include "ui/popups/PopupModels.h"
#include "ui/sound/Sounds.h"

namespace torvik {

void MilestoneProgressionView::Display(const std::vector<MSViewData>& data, int trophies) {
    std::vector<int> progressMap;
    int index = 0;
    for (const MSViewData& arena : data) {
        const int position = static_cast<int>(rungs_.size());
        MilestoneUIItem& item = view_.milestoneTemplate(index, arena);
        item.SetView(++index, arena);
        rungs_.push_back({arena.id, arena.reward, item, position});
        progressMap.push_back(arena.trophiesReq);
        for (const MSChildViewData& child : arena.subMilestones) {
            SubMilestoneView& childItem = view_.subMsTemplate(child);
            childItem.SetView(child);
            rungs_.push_back({child.id, child.reward, childItem, position});
            progressMap.push_back(child.unlockTrophy);
        }
    }
    trophies_ = trophies;
    view_.progressBarView->SetTrophyMap(std::move(progressMap));
    const auto isUnlocked = [](const Rung& rung) { return !rung.item->isLocked(); };
    UnlockLowest(static_cast<int>(std::ranges::count_if(rungs_, isUnlocked)));
}

int MilestoneProgressionView::PositionOf(const std::string& id) const {
    const auto found = std::ranges::find(rungs_, id, &Rung::id);
    return found == rungs_.end() ? -1 : static_cast<int>(found - rungs_.begin());
}

// Nothing is ever locked again.
void MilestoneProgressionView::UnlockLowest(int count) {
    unlockedItems_ = std::max({unlockedItems_, count, 1});
    const int focus = rungs_.at(static_cast<std::size_t>(unlockedItems_ - 1)).arenaPosition;
    int displayed = 0;
    for (int position = 0; const Rung& rung : rungs_) {
        const bool isShown = rung.arenaPosition == position || rung.arenaPosition <= focus;
        rung.item->GetNode().SetActive(isShown);
        rung.item->Lock(position >= unlockedItems_);
        if (const auto arena = rung.item->GetNode().Get<MilestoneUIItem>()) arena->SetFocus(position == focus);
        displayed += isShown ? 1 : 0;
        ++position;
    }
    view_.progressBarView->UpdateView(displayed, unlockedItems_);
    if (std::exchange(displayedItems_, displayed) == displayed) return;
    // The ladder has grown, which moves everything in the scroll view.
    view_.progressBarView->UpdateTrophy(trophies_, false);
    DoAutoScroll();
}

void MilestoneProgressionView::UpdateView(MSPendingData data, Action onDone) {
    playing_ = data;
    Run(AnimateFlow(std::move(data), std::move(onDone)));
}

Task<> MilestoneProgressionView::AnimateFlow(MSPendingData data, Action onDone) {
    // A saved reward may name a milestone that the files no longer have.
    const int position = PositionOf(data.rewardMs.id);
    const bool isArena = data.rewardMs.type == MilestoneType::BIG_MS;

    BlockUserInteraction(true);
    UnlockLowest(position);
    co_await Seconds(1);
    UpdateTrophyCount(data.trophies);
    co_await Seconds(0.75F);
    if (position >= 0) {
        const Rung rung = rungs_[static_cast<std::size_t>(position)];
        OndrixUtils::PlaySoundFX(isArena ? "MainMilestoneUnlock" : "SubMilestoneUnlock");
        view_.progressBarView->AnimateTick(position);
        co_await rung.item->Unlock();
        UnlockLowest(position + 1);
        co_await ShowRewardPopup(rung.reward, isArena ? "You have unlocked an Arena!" : "You have cleared a Milestone!");
        co_await AutoScroll();
    }
    BlockUserInteraction(false);
    playing_.reset();
    onDone();
}

Task<> MilestoneProgressionView::FillTo(int newCount) {
    BlockUserInteraction(true);
    if (newCount < std::exchange(trophies_, newCount)) OndrixUtils::PlaySoundFX("MilestoneDemotion");
    view_.progressBarView->UpdateTrophy(newCount, true);
    // The view follows the climb rather than jumping at its end.
    while (view_.progressBarView->isFilling()) {
        co_await NextFrame();
        DoAutoScroll();
    }
    BlockUserInteraction(false);
}

// Ends when the reward has been claimed.
Task<> MilestoneProgressionView::ShowRewardPopup(BaseCombinedEconomyModel reward, std::string unlockMsg) {
    co_await Seconds(0.6F);
    co_await UntilNoPopupIsOpen();

    const Promise<> claimed;
    const auto onRewardsAccepted = Action::Unowned([claimed] {
        DI::di().economyManager->UpdateEconomyInView();
        claimed.Resolve();
    });
    EventsModel::ShowPopup.Raise(PopupType::RewardFeedback,
                                 PopupModels::RewardPopup("CONGRATULATIONS!", reward, onRewardsAccepted, unlockMsg));
    // Should the popup be lost, the player can still leave.
    BlockUserInteraction(false);
    co_await claimed.GetFuture();
    BlockUserInteraction(true);
}

// A scroll position is a share of the way that the ladder can travel. Measured against its whole height, the
// player's place would leave the window in the upper arenas.
void MilestoneProgressionView::MeasureForScroll() {
    view_.autoscroll->UpdateValues(view_.scrollView->MaxDistance(), view_.progressBarView->filledHeight(),
                                   view_.scrollView->GetNode().Size().y);
    view_.autoscroll->CalculateRatios();
}

void MilestoneProgressionView::DoAutoScroll() {
    MeasureForScroll();
    view_.autoscroll->AutoScroll(false);
}

Task<> MilestoneProgressionView::AutoScroll() {
    const Promise<> arrived;
    MeasureForScroll();
    view_.autoscroll->AutoScroll(true, {this, [arrived] { arrived.Resolve(); }});
    co_await arrived.GetFuture();
}

void MilestoneProgressionView::BlockUserInteraction(bool state) {
    runningAnimations_ += state ? 1 : -1;
    view_.touchBlocker->SetActive(runningAnimations_ > 0);
}

void MilestoneProgressionView::Interrupt() {
    StopRoutines();
    runningAnimations_ = 0;
    view_.touchBlocker->SetActive(false);
    if (!playing_) return;
    UnlockLowest(PositionOf(playing_->rewardMs.id) + 1);
    playing_.reset();
    DI::di().economyManager->UpdateEconomyInView();
}

}  // namespace torvik
