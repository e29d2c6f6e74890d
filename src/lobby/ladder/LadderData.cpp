/*
 * Joins the ladder's order of arenas with the economy's records into what the screen shows, and
 * works out the bar's fill and the countdown texts. GenerateDataForView first makes one record for
 * each arena, then fills them in by passes that match arenas to ladder entries by index, so no
 * pass may reorder or drop an arena. The other functions depend on their arguments alone.
 */
#include "lobby/ladder/LadderData.h"

#include <date/date.h>
#include <fmt/format.h>

#include <algorithm>

#include "economy/config/ServerEconomyModel.h"

namespace torvik {
namespace {

template <class Unit>
UnlockCountdown CountIn(TimeSpan remaining, std::string_view unit, float refreshSeconds) {
    // Rounds down: 2 days and 23 hours reads "Unlocks in 2 days".
    return {fmt::format("Unlocks in {} {}", std::chrono::floor<Unit>(remaining).count(), unit),
            refreshSeconds};
}

// One empty record for each arena. The passes that follow fill them in.
std::vector<MSViewData> GenerateHashMap(const ServerMilestoneModel& ladder) {
    std::vector<MSViewData> arenas;
    arenas.reserve(ladder.milestones.size());
    for (const MilestonesModel& entry : ladder.milestones) arenas.push_back({.id = entry.id});
    return arenas;
}

void SetMSProfiles(std::span<MSViewData> arenas, const ServerMilestoneModel& ladder) {
    for (std::size_t i = 0; i < arenas.size(); ++i) arenas[i].name = ladder.milestones[i].city;
}

std::vector<MSChildViewData> GenerateChildViewDatas(std::span<const std::string> ids,
                                                    const ServerEconomyModel& economy) {
    std::vector<MSChildViewData> children;
    for (const std::string& id : ids) {
        const SubMilestonesModel* child = economy.subMilestoneMap().Find(id);
        // One unknown id fails the whole ladder, rather than leaving a gap in it.
        if (!child)
            throw BrokenConfiguration("Sub milestone data not found !, Please verify data is correct");
        // The `false` is a placeholder until SetMSLockData runs.
        children.push_back({id, child->unlockRewards, child->unlockNeeds.trophy, false, child->displayName});
    }
    return children;
}

void SetMSData(std::span<MSViewData> arenas, LadderFiles files) {
    for (std::size_t i = 0; i < arenas.size(); ++i) {
        // Economy records are found by id, but the ladder's own entry by position.
        const BigMilestonesModel& record = files.economy.bigMilestoneMap().At(arenas[i].id);
        arenas[i].subMilestones = GenerateChildViewDatas(files.ladder.milestones[i].sm, files.economy);
        arenas[i].trophiesReq = record.unlockNeeds.trophy;
        arenas[i].reward = record.unlockRewards;
        arenas[i].unlockDate = record.unlockDate;
    }
}

void SetSubMSLockData(std::span<MSChildViewData> children, int unlocked) {
    // With 2 unlocked, positions 0 and 1 are open and the rest locked.
    for (int position = 0; MSChildViewData & child : children) child.isLocked = position++ >= unlocked;
}

// Arenas count from 1. Progress of {3, 2} opens arenas 1 and 2 with all their sub-milestones,
// opens arena 3 with its first two, and locks everything from arena 4 on.
void SetMSLockData(std::span<MSViewData> arenas, DataPair<int, int> progress) {
    for (int number = 1; MSViewData & arena : arenas) {
        arena.isLocked = number > progress.value1;
        const int allOrNone = arena.isLocked ? 0 : static_cast<int>(arena.subMilestones.size());
        SetSubMSLockData(arena.subMilestones, number++ == progress.value1 ? progress.value2 : allOrNone);
    }
}

}  // namespace

std::vector<MSViewData> GenerateDataForView(LadderFiles files, DataPair<int, int> progress) {
    std::vector<MSViewData> arenas = GenerateHashMap(files.ladder);
    SetMSProfiles(arenas, files.ladder);
    SetMSData(arenas, files);
    // Must follow SetMSData, which replaces the sub-milestones and with them their locks.
    SetMSLockData(arenas, progress);
    return arenas;
}

// Thresholds must ascend. For {0, 100, 300} and 150 trophies, the last one reached is 100 at index
// 1, and 50 of the next 200 are done, so the result is 1.25. From 300 up it stays at 2.
float SegmentsFilled(std::span<const int> thresholds, int trophies) {
    const auto next = std::ranges::find_if(thresholds, [=](int threshold) { return trophies < threshold; });
    // Covers too few trophies for the first threshold and also an empty list, so std::prev has an
    // element to step back to.
    if (next == thresholds.begin()) return 0;
    const auto reached = std::prev(next);
    const auto whole = static_cast<float>(reached - thresholds.begin());
    if (next == thresholds.end()) return whole;
    return whole + static_cast<float>(trophies - *reached) / static_cast<float>(*next - *reached);
}

// The comparisons are strict, so exactly one day reads "24 hours". The smaller the unit, the
// shorter the refresh time.
std::optional<UnlockCountdown> CountdownFor(TimeSpan remaining) {
    using namespace std::chrono;
    if (remaining > days(1)) return CountIn<days>(remaining, "days", 60);
    if (remaining > hours(1)) return CountIn<hours>(remaining, "hours", 10);
    if (remaining > minutes(1)) return CountIn<minutes>(remaining, "minutes", 5);
    if (remaining > seconds(1)) return CountIn<seconds>(remaining, "seconds", 1);
    return std::nullopt;
}

std::optional<UnlockCountdown> CountdownOrDateFor(TimeSpan remaining, UtcTime date, bool isLastArena) {
    // Exactly 30 days still counts down.
    if (remaining <= std::chrono::days(30)) return CountdownFor(remaining);
    return UnlockCountdown{fmt::format("Unlocks at {} on {}", isLastArena ? " 12 am UTC" : "  12 am UTC",
                                       date::format("%b %d, %Y", date)),
                           60};
}

}  // namespace torvik
