/*
 * Follows the trophies along a ladder of arenas and queues a reward when a badge is reached for
 * the first time. SetUp builds the ladder and the first state, and OnTrophyChange repeats the last
 * steps of it: the badge first, then the fraction measured from that badge. ProcessRewardWithView
 * later pays a queued badge, using the progression system's completed list to prevent a second
 * payment.
 */
#include "lobby/progression/badges/BadgeSystem.h"

#include "core/EventsModel.h"
#include "core/GameRuntimeData.h"
#include "core/popups/PopupType.h"
#include "core/saving/ProgressSaver.h"
#include "core/saving/SaverKeysConstants.h"
#include "core/saving/SystemProgressSaver.h"
#include "economy/EconomyManager.h"
#include "economy/config/CurrentConfig.h"
#include "lobby/progression/ProgressionSystem.h"
#include "lobby/progression/SavedList.h"
#include "lobby/progression/badges/BadgePromotionPopup.h"
#include "online/client/ArenaUpdate.h"
#include "support/Log.h"

namespace torvik {

void BadgeSystem::OnCreated() {
    if (DI::di().badgeSystem) return GetNode().Destroy();
    DI::di().SetBadgeSystem(this);
    DI::di().WhenPrerequisitesReady({this, &BadgeSystem::SetUp});
}

void BadgeSystem::OnDestroyed() {
    // An instance that never finished SetUp, such as a duplicate, did not stand the progression
    // system down and must not resume it.
    if (const auto& progression = DI::di().progressionSystem; progression && readyToUse_)
        progression->Resume();
}

void BadgeSystem::LoadProgress() {
    completedBadges_ = ReadSavedList<std::string>(DI::di().progressSaver->CompletedBadges());

    const std::string views = SystemProgressSaver::LoadData(SaverKeysConstants::pendingBadgeViews);
    Log::Info("Badge system loaded pending views " + views);
    pendingBadgeViewUpdates_ = ReadSavedList<BadgeViewUpdateModel>(views);

    const std::string pending = SystemProgressSaver::LoadData(SaverKeysConstants::pendingBadgeRewards);
    Log::Info("Badge system loaded pending rewards " + pending);
    pendingRewards_ = ReadSavedList<std::string>(pending);
}

void BadgeSystem::SetUp() {
    // Comes before LoadProgress, because granting rewards rewrites the list under the key that
    // both systems share.
    DI::di().progressionSystem->StandDown();
    LoadProgress();
    for (const MilestonesModel& arena : MilestoneFile().milestones) {
        trophyLadder_.Add(EconomyFile().bigMilestoneMap().At(arena.id).unlockNeeds.trophy, arena.id);
    }
    currentTrophies_ = DI::di().economyManager->trophy();
    SetCurrentBadge();
    UpdatePercentage();
    readyToUse_ = true;
    OnReadyToUse.Raise();
    EventsModel::ON_TROPHY_CHANGE.Subscribe(this, &BadgeSystem::OnTrophyChange);
}

void BadgeSystem::OnTrophyChange() {
    currentTrophies_ = DI::di().economyManager->totalTrophy();
    SetCurrentBadge();
    UpdatePercentage();
    onUpdateAvailable.Raise();
}

int BadgeSystem::CurrentBadgeIndex() const {
    // Reads the number after the first underscore: "a_4" gives 4. An empty id gives 0.
    return std::atoi(currentBadge_.substr(currentBadge_.find('_') + 1).c_str());
}

void BadgeSystem::SetCurrentBadge() {
    const std::string badge = trophyLadder_.GetItemAccordingLevel(currentTrophies_);
    // Below the first need the former badge stays.
    if (badge.empty() || badge == currentBadge_) return;
    Logger::PrintInfoLog("Badge set to : : " + badge);
    currentBadge_ = badge;
    // A badge regained after a loss of trophies is already in the list and earns nothing new.
    if (std::ranges::count(completedBadges_, badge) == 0) CompleteCurrentBadge();
    onBadgeChange.Raise();
}

void BadgeSystem::CompleteCurrentBadge() {
    completedBadges_.push_back(currentBadge_);
    DI::di().progressSaver->SetCompletedBadges(JsonConverter::ToJson(completedBadges_));
    // The badge with index 0 is recorded as completed but brings no reward.
    if (CurrentBadgeIndex() > 0) {
        pendingRewards_.push_back(currentBadge_);
        SavePendingRewards();
        updateAvailable_ = true;
    }
    GameRuntimeData::UpdateBigMilestone(currentBadge_);
}

void BadgeSystem::UpdatePercentage() {
    float fraction = 1;
    if (const std::string next = trophyLadder_.GetNextLevel(currentTrophies_); !next.empty()) {
        nextTrophyRequirement_ = trophyLadder_.GetLevelFromId(next);
        const int from = trophyLadder_.GetLevelFromId(currentBadge_);
        // With needs of 100 and 300, 150 trophies give 50 / 200 = 0.25. Past the last arena the
        // fraction stays 1.
        fraction =
            static_cast<float>(currentTrophies_ - from) / static_cast<float>(nextTrophyRequirement_ - from);
    }
    if (std::exchange(currentPercentage_, fraction) != fraction) onPercChange.Raise(fraction);
}

void BadgeSystem::ProcessRewardWithView(std::string badgeId, Action onComplete) {
    // A badge that is not pending opens no popup, and onComplete is not called.
    if (std::erase(pendingRewards_, badgeId) == 0) return;
    BaseCombinedEconomyModel reward;
    if (DI::di().progressionSystem->MarkCompleted({badgeId, MilestoneType::BIG_MS})) {
        reward = DI::di().economyManager->GetMilestoneUnlockReward(badgeId);
    }
    DI::di().economyManager->AddCoins(reward.economy.coins, false, false);
    // Has to follow MarkCompleted, which saves the progression system's own queue under the same
    // key. In the other order the badges still waiting would be lost from the save.
    SavePendingRewards();
    EventsModel::ShowPopup.Raise(PopupType::BADGE_PROMOTION,
                                 BadgePromotionModel{reward, std::move(badgeId), std::move(onComplete)});
    updateAvailable_ = false;
}

void BadgeSystem::SavePendingRewards() const {
    SystemProgressSaver::SaveData(SaverKeysConstants::pendingBadgeRewards,
                                  JsonConverter::ToJson(pendingRewards_));
}

}  // namespace torvik
