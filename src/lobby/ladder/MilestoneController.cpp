/*
 * Builds the ladder once the prerequisites are ready, then passes trophy changes and pending
 * rewards from the progression system to the view. Starting and activating both go through Trigger
 * to OnServerReady, which builds the ladder the first time, only scrolls it afterwards, and then
 * syncs.
 */
#include "lobby/ladder/MilestoneController.h"

#include <fmt/format.h>

#include "economy/config/CurrentConfig.h"
#include "lobby/ladder/MilestoneProgressionView.h"
#include "lobby/progression/ProgressionSystem.h"
#include "support/Log.h"

namespace torvik {

bool MilestoneController::isBusy() const {
    return view_->isBusy() || view_->isPlayingReward();
}

void MilestoneController::Activate() {
    GetNode().SetActive(true);
    Trigger();
}

void MilestoneController::Deactivate() {
    // Comes before the node is switched off, so that a reward still playing ends at its last state
    // and is committed.
    if (IsViewActive()) view_->Interrupt();
    GetNode().SetActive(false);
}

void MilestoneController::Trigger() {
    DI::di().WhenPrerequisitesReady({this, &MilestoneController::OnServerReady});
}

void MilestoneController::OnServerReady() {
    if (isInitialized_) {
        view_->OnViewReopened();
    } else {
        progressionSystem_ = DI::di().progressionSystem;
        const LadderFiles files = FetchMilestoneData();
        // Must precede the two uses below: it fills progress_ for the data and currTrophy_ for the
        // view.
        GetProgress();
        DisplayMilestones(GenerateDataForView(files, progress_));
    }
    SyncWithCurrentProgress();
}

LadderFiles MilestoneController::FetchMilestoneData() {
    return {EconomyFile(), MilestoneFile()};
}

void MilestoneController::GetProgress() {
    progress_ = progressionSystem_->highestProgress();
    currTrophy_ = progressionSystem_->prevTrophyCount();
    Log::Info(fmt::format("current highest progress {} {}", progress_.value1, progress_.value2));
}

void MilestoneController::DisplayMilestones(std::vector<MSViewData> arenas) {
    view_->Display(std::move(arenas), currTrophy_);
    // Prevents a second build, which would add the items and both subscriptions again.
    isInitialized_ = true;
    progressionSystem_->OnUpdateAvailable.Subscribe(this, &MilestoneController::SyncWithCurrentProgress);
    view_->onRewardPlayed.Subscribe(this, &MilestoneController::SyncWithCurrentProgress);
}

void MilestoneController::SyncWithCurrentProgress() {
    // A playing reward blocks the sync. The view clears it before raising onRewardPlayed, so the
    // sync that this event starts gets through and can hand over the next reward.
    if (!IsViewActive() || view_->isPlayingReward()) return;
    ProgressionSystem& system = *progressionSystem_;
    // The lobby's bar may have shown a change while the ladder was closed.
    const bool isBehind = view_->trophies() != system.currentTrophyCount();
    // Comes first because a reward's flow fills the bar too, which makes a separate trophy update
    // needless.
    if (system.NewMSUnlockAvailable()) {
        view_->UpdateView({system.currentTrophyCount(), system.GetNextPendingReward()});
    } else if (system.viewUpdateAvailable() || isBehind) {
        view_->UpdateTrophyCount(system.currentTrophyCount());
    }
    system.OnViewUpdated();
}

}  // namespace torvik
