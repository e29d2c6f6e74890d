/*
 * Turns trophy changes into a place on the ladder, a queue of rewards and a saved record.
 * Reevaluate is the centre: set-up, a trophy change, a resumed system and an unlock date that has
 * arrived go through it. It lets the tracker work out the place, queues a reward for a new
 * milestone and then tells the listeners. Rewards leave the queue one by one through
 * GetNextPendingReward, which also raises the highest progress. The completed list decides what is
 * new, so it has to be loaded before the first evaluation.
 */
#include "lobby/progression/ProgressionSystem.h"

#include <fmt/format.h>

#include "core/EventsModel.h"
#include "core/GameRuntimeData.h"
#include "core/saving/SaverKeysConstants.h"
#include "core/saving/SystemProgressSaver.h"
#include "core/time/DateTimeProvider.h"
#include "core/time/DateTimeUtils.h"
#include "economy/EconomyManager.h"
#include "economy/config/CurrentConfig.h"
#include "lobby/progression/SavedList.h"
#include "online/client/ArenaUpdate.h"
#include "support/Log.h"

namespace torvik {
namespace {

// The first arena with no sub-milestone, a place that earns no reward.
constexpr DataPair<int, int> kStart{1, 0};

DataPair<int, int> ReadHighest(const std::string& text) {
    if (!GeneralExtensions::ContainsData(text)) return kStart;
    Log::Info("LoadProgress milestoneHighestCompletion" + text);
    DataPair<int, int> highest;
    try {
        const Json json = ParseJson(text);
        ReadMember(json, "value1", highest.value1);
        ReadMember(json, "value2", highest.value2);
    } catch (const Json::exception& error) {
        Logger::PrintError(error.what());
        // The start is returned whole, because the first value may already be filled in when the
        // second fails to read.
        return kStart;
    }
    return highest;
}

}  // namespace

void ProgressionSystem::OnCreated() {
    // A second instance removes itself before it registers, so the first one stays in charge.
    if (DI::di().progressionSystem) return GetNode().Destroy();
    DI::di().SetProgressionSystem(this);
    DI::di().SetLadderPlace(this);
    DI::di().WhenPrerequisitesReady({this, &ProgressionSystem::SetUp});
}

// The queue is emptied before the system is switched off; from then on Reevaluate returns at once.
void ProgressionSystem::StandDown() {
    ProcessPendingRewards();
    SetEnabled(false);
}

void ProgressionSystem::Resume() {
    // Has to come first, because Reevaluate does nothing while the system is disabled.
    SetEnabled(true);
    // The badge ladder has written its own list under the key of the pending rewards.
    SaveProgress();
    Reevaluate();
}

void ProgressionSystem::SetUp() {
    if (readyToUse_) return;
    progressionTracker_.Init(EconomyFile(), MilestoneFile());
    readyToUse_ = true;
    LoadProgress();
    Reevaluate();
    // Reevaluate has just copied the empty place into previous_. Without this line each start
    // would look like a climb from zero trophies.
    previous_ = current_;
    EventsModel::ON_TROPHY_CHANGE.Subscribe(this, &ProgressionSystem::Reevaluate);
    ProcessPendingRewards();
    OnReadyToUse.Raise();
}

void ProgressionSystem::Reevaluate() {
    if (!IsEnabled()) return;
    const int trophies = DI::di().economyManager->totalTrophy();
    progressionTracker_.UpdateTrophy(trophies, DateTimeUtils::IsPastDate);
    previous_ = current_;
    current_ = {trophies,
                Progress().value1,
                Progress().value2,
                progressionTracker_.CompletionPercentage(),
                nextBigMsTrophyCount(),
                TotalSubMilestones()};
    GameRuntimeData::UpdateBigMilestone(progressionTracker_.currentBigMs());
    // Comes before the event, so that a listener finds the reward already waiting.
    QueueRewardIfNew();
    viewUpdateAvailable_ = true;
    OnUpdateAvailable.Raise();
    WatchUnlockDate();
}

// Only the milestone that the player stands on counts: those jumped over give nothing.
void ProgressionSystem::QueueRewardIfNew() {
    const ProgressionItem& reached = progressionTracker_.currentMs();
    // The start is tested first, since MarkCompleted records the item as it answers. At {1, 0}
    // nothing is recorded; at {1, 1} the sub-milestone is recorded and queued, once.
    if (Progress() == kStart || !MarkCompleted(reached)) return;
    pendingRewards_.push_back(reached);
    // MarkCompleted saved before the item was in the queue; this save stores the queue with it.
    SaveProgress();
}

bool ProgressionSystem::MarkCompleted(const ProgressionItem& item) {
    if (std::ranges::count(completedMilestones_, item) > 0) return false;
    completedMilestones_.push_back(item);
    SaveProgress();
    return true;
}

void ProgressionSystem::WatchUnlockDate() {
    const std::string& date = progressionTracker_.msUnlockWaitingDate();
    // The exchange runs only for a date that is not empty, and keeps a single listener waiting
    // however often the ladder is evaluated.
    if (date.empty() || std::exchange(isWaitingForUnlockDate_, true)) return;
    DI::di().dateTimeProvider->ListenTimeReach(date, {this, [this] {
                                                          // Cleared before the evaluation, so that it can wait
                                                          // for a further date.
                                                          isWaitingForUnlockDate_ = false;
                                                          Reevaluate();
                                                      }});
}

void ProgressionSystem::OnViewUpdated() {
    viewUpdateAvailable_ = false;
    previous_ = current_;
}

DataPair<int, int> ProgressionSystem::arenaTrophyRange() const {
    return {progressionTracker_.arenaMinTrophyCount(), progressionTracker_.arenaMaxTrophyCount()};
}

ProgressionItem ProgressionSystem::GetNextPendingReward() {
    if (pendingRewards_.empty()) {
        Log::Error("No more rewards pending!, Please check reward processing logic!");
        return {};
    }
    // A copy, because pop_front destroys the element.
    const ProgressionItem item = pendingRewards_.front();
    pendingRewards_.pop_front();
    DI::di().economyManager->ProcessProgressionReward(item.id);
    RaiseHighestProgress(item.type);
    Log::Info(fmt::format("Current highest progress is big ms> {}sub ms> {}", highestProgress_.value1,
                          highestProgress_.value2));
    SaveProgress();
    return item;
}

// The ladder is drawn unlocked up to here, so it names the player's own arena and never falls.
void ProgressionSystem::RaiseHighestProgress(MilestoneType rewarded) {
    const int subMilestones = rewarded == MilestoneType::SUB_MS ? current_.subMilestones : 0;
    // Pairs compare the arena first: {3, 0} replaces {2, 5}, but {2, 1} does not replace {2, 3}.
    // An arena's own reward counts as sub-milestone 0.
    if (std::pair(current_.arenas, subMilestones) >
        std::pair(highestProgress_.value1, highestProgress_.value2)) {
        highestProgress_ = {current_.arenas, subMilestones};
    }
}

// What an earlier run left is granted without a screen.
void ProgressionSystem::ProcessPendingRewards() {
    Log::Warning("ProcessPendingRewards");
    while (NewMSUnlockAvailable()) GetNextPendingReward();
    // The view is refreshed once, after the loop has emptied the queue.
    DI::di().economyManager->UpdateCoinsInView();
}

void ProgressionSystem::LoadProgress() {
    const std::string completed = SystemProgressSaver::LoadData(SaverKeysConstants::completedMilestones);
    Log::Warning("LoadProgress completedMilestones" + completed);
    completedMilestones_ = ReadSavedList<ProgressionItem>(completed);

    const std::string pending = SystemProgressSaver::LoadData(SaverKeysConstants::pendingBadgeRewards);
    Log::Info("LoadProgress Pending rewards" + pending);
    const auto items = ReadSavedList<ProgressionItem>(pending);
    pendingRewards_.assign(items.begin(), items.end());

    highestProgress_ =
        ReadHighest(SystemProgressSaver::LoadData(SaverKeysConstants::milestoneHighestCompletion));
}

// The names value1 and value2 have to match those that ReadHighest looks for.
void ProgressionSystem::SaveProgress() const {
    using SystemProgressSaver::SaveData;
    SaveData(SaverKeysConstants::completedMilestones, JsonConverter::ToJson(completedMilestones_));
    SaveData(SaverKeysConstants::pendingBadgeRewards, JsonConverter::ToJson(pendingRewards_));
    SaveData(SaverKeysConstants::milestoneHighestCompletion,
             DumpJson({{"value1", highestProgress_.value1}, {"value2", highestProgress_.value2}}));
}

}  // namespace torvik
