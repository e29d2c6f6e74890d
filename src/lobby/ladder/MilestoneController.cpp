#include "lobby/ladder/MilestoneController.h"

#include <fmt/format.h>

#include "economy/config/CurrentConfig.h"
#include "lobby/ladder/MilestoneProgressionView.h"
#include "lobby/progression/ProgressionSystem.h"
#include "support/Log.h"

namespace torvik {

bool MilestoneController::isBusy() const {
    return view_->isBusy();
}

void MilestoneController::Activate() {
    GetNode().SetActive(true);
    DI::di().WhenPrerequisitesReady({this, &MilestoneController::OnServerReady});
}

void MilestoneController::Deactivate() {
    view_->Interrupt();
    GetNode().SetActive(false);
}

void MilestoneController::OnServerReady() {
    ProgressionSystem& system = *DI::di().progressionSystem;
    if (!std::exchange(isInitialized_, true)) {
        const DataPair<int, int> progress = system.highestProgress();
        Log::Info(fmt::format("current highest progress {} {}", progress.value1, progress.value2));
        view_->Display(GenerateDataForView(EconomyFile(), MilestoneFile(), progress), system.prevTrophyCount());
        system.OnUpdateAvailable.Subscribe(this, &MilestoneController::SyncWithCurrentProgress);
    }
    view_->DoAutoScroll();
    SyncWithCurrentProgress();
}

void MilestoneController::SyncWithCurrentProgress() {
    // A reward that is playing comes back here when it has been claimed.
    if (!IsViewActive() || view_->isPlayingReward()) return;
    ProgressionSystem& system = *DI::di().progressionSystem;
    if (system.NewMSUnlockAvailable()) {
        view_->UpdateView({system.currentTrophyCount(), system.GetNextPendingReward()},
                          {this, &MilestoneController::SyncWithCurrentProgress});
    } else if (view_->trophies() != system.currentTrophyCount()) {
        view_->UpdateTrophyCount(system.currentTrophyCount());
    }
    system.OnViewUpdated();
}

}  // namespace torvik
