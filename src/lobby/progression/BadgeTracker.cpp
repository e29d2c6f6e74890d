/*
 * Turns a trophy count into the player's place on a ladder of arenas and their sub-milestones.
 * Init builds the ladder and lookup maps and has to come first; each UpdateTrophy then works out
 * the place, the progress to the next entry and the arena's trophy bounds afresh.
 */
#include "lobby/progression/BadgeTracker.h"

#include "support/Log.h"
#include "support/Text.h"

namespace torvik {

void BadgeTracker::Init(const ServerEconomyModel& economy, const ServerMilestoneModel& milestones) {
    *this = {};
    // Filled before the ladder is generated, which looks up each arena's trophy need in it.
    bigMsMap_ = economy.bigMilestoneMap();
    GenerateMilestoneLadder(economy, milestones);
}

// Each arena is added just before its own sub-milestones. SetNextBigMSRequiredTrophy counts on
// that order when it steps over them to the next arena.
void BadgeTracker::GenerateMilestoneLadder(const ServerEconomyModel& economy,
                                           const ServerMilestoneModel& milestones) {
    for (const MilestonesModel& arena : milestones.milestones) {
        progressionLadder_.Add(bigMsMap_.At(arena.id).unlockNeeds.trophy, arena.id);
        milestoneConfigMap_.Add(arena.id, arena);
        for (const std::string& id : arena.sm) {
            progressionLadder_.Add(economy.subMilestoneMap().At(id).unlockNeeds.trophy, id);
        }
    }
}

void BadgeTracker::UpdateTrophy(int count, const IsPastDate& isPast) {
    currentTrophies_ = count;
    CheckMilestoneUpdate(count, isPast);
}

void BadgeTracker::CheckMilestoneUpdate(int trophyCount, const IsPastDate& isPast) {
    // Has to run first: the two steps below read the currentMs_ and currentBigMs_ that it sets.
    WalkArenas(trophyCount, isPast);
    completionPercentage_ = GetCompletionPercentage();
    SetNextBigMSRequiredTrophy();
}

// Enters arenas until one asks for too many trophies, so bigMsMap_ has to yield them in rising
// order of need. value1 counts arenas entered, value2 the sub-milestones reached in the last. With
// needs of 0, 100 and 300, 150 trophies enter two arenas and stop at the third.
void BadgeTracker::WalkArenas(int trophyCount, const IsPastDate& isPast) {
    currentProgress_ = {0, 0};
    for (const auto& [id, arena] : bigMsMap_) {
        // The player has to be somewhere, so the first arena is theirs whatever it asks.
        if (currentProgress_.value1 > 0) {
            if (trophyCount < arena.unlockNeeds.trophy) {
                currentProgress_.value2 = WalkSubMilestones(trophyCount);
                return;
            }
            // Enough trophies but a date still to come: the arena is passed over and its date kept
            // for the player to wait on. Entering a later arena clears that date.
            if (!text::Trim(arena.unlockDate).empty() && !isPast(arena.unlockDate)) {
                msUnlockWaitingDate_ = arena.unlockDate;
                continue;
            }
        }
        ++currentProgress_.value1;
        currentBigMs_ = id;
        currentMs_ = {id, MilestoneType::BIG_MS};
        msUnlockWaitingDate_.clear();
    }
}

// The list has to rise in need, as the first one out of reach ends the count. With needs of 120,
// 150 and 180, 160 trophies reach two, and currentMs_ ends on the second.
int BadgeTracker::WalkSubMilestones(int trophyCount) {
    int reached = 0;
    for (const std::string& id : milestoneConfigMap_.At(currentBigMs_).sm) {
        if (progressionLadder_.GetLevelFromId(id) > trophyCount) break;
        currentMs_ = {id, MilestoneType::SUB_MS};
        ++reached;
    }
    return reached;
}

float BadgeTracker::GetCompletionPercentage() const {
    const int from = progressionLadder_.GetLevelFromId(currentMs_.id);
    const int to = progressionLadder_.GetLevelAbove(currentMs_.id, 1);
    // The last entry has nothing above it: its bar shows full, not the negative fraction of a next need of 0.
    if (to <= from) return 1;
    // From an entry at 150 to the next at 180, 160 trophies give 10 / 30, about 0.33.
    return static_cast<float>(currentTrophies_ - from) / static_cast<float>(to - from);
}

void BadgeTracker::SetNextBigMSRequiredTrophy() {
    const std::size_t subMilestones = milestoneConfigMap_.At(currentBigMs_).sm.size();
    // Set in the last arena too: a kept earlier need would hand its bots another arena's trophies.
    arenaMinTrophyCount_ = progressionLadder_.GetLevelFromId(currentBigMs_);
    // One more than the sub-milestones lands on the next arena: with three of them, it is the
    // fourth entry above this one.
    nextBigMsTrophyCount_ = progressionLadder_.GetLevelAbove(currentBigMs_, subMilestones + 1);
}

// Gives -1 until the first UpdateTrophy has placed the player in an arena.
int BadgeTracker::GetSubMilestoneCount() const {
    if (currentBigMs_.empty()) {
        Log::Error("Big ms not set properly, There might be issues with progression system");
        return -1;
    }
    return static_cast<int>(milestoneConfigMap_.At(currentBigMs_).sm.size());
}

// Reads the ladder for any trophy count without moving the player. Unlock dates play no part, as
// the ladder holds only needs and ids.
std::string BadgeTracker::GetBadgeAccordingTrophy(int trophyCount) const {
    return progressionLadder_.GetItemAccordingLevel(trophyCount);
}

}  // namespace torvik
