#include "lobby/ladder/LadderData.h"

#include <date/date.h>
#include <fmt/format.h>

#include <algorithm>

#include "economy/config/ServerEconomyModel.h"

namespace torvik {
namespace {

template <class Unit>
UnlockCountdown CountIn(TimeSpan remaining, std::string_view unit, float refreshSeconds) {
    return {fmt::format("Unlocks in {} {}", std::chrono::floor<Unit>(remaining).count(), unit), refreshSeconds};
}

}  // namespace

std::vector<MSViewData> GenerateDataForView(const ServerEconomyModel& economy, const ServerMilestoneModel& ladder,
                                            DataPair<int, int> progress) {
    std::vector<MSViewData> arenas;
    for (const MilestonesModel& entry : ladder.milestones) {
        const BigMilestonesModel& arena = economy.bigMilestoneMap().At(entry.id);
        const int number = static_cast<int>(arenas.size()) + 1;
        MSViewData& data = arenas.emplace_back(MSViewData{.id = entry.id,
                                                          .name = entry.city,
                                                          .isLocked = number > progress.value1,
                                                          .trophiesReq = arena.unlockNeeds.trophy,
                                                          .reward = arena.unlockRewards,
                                                          .unlockDate = arena.unlockDate});
        for (const std::string& id : entry.sm) {
            const SubMilestonesModel& child = economy.subMilestoneMap().At(id);
            const bool isAhead = number == progress.value1 && std::ssize(data.subMilestones) >= progress.value2;
            data.subMilestones.push_back(
                {id, child.unlockRewards, child.unlockNeeds.trophy, data.isLocked || isAhead, child.displayName});
        }
    }
    return arenas;
}

float SegmentsFilled(std::span<const int> thresholds, int trophies) {
    const auto next = std::ranges::find_if(thresholds, [=](int threshold) { return trophies < threshold; });
    if (next == thresholds.begin()) return 0;
    const auto reached = std::prev(next);
    const auto whole = static_cast<float>(reached - thresholds.begin());
    if (next == thresholds.end()) return whole;
    return whole + static_cast<float>(trophies - *reached) / static_cast<float>(*next - *reached);
}

std::optional<UnlockCountdown> CountdownFor(TimeSpan remaining) {
    using namespace std::chrono;
    if (remaining > days(1)) return CountIn<days>(remaining, "days", 60);
    if (remaining > hours(1)) return CountIn<hours>(remaining, "hours", 10);
    if (remaining > minutes(1)) return CountIn<minutes>(remaining, "minutes", 5);
    if (remaining > seconds(1)) return CountIn<seconds>(remaining, "seconds", 1);
    return std::nullopt;
}

std::optional<UnlockCountdown> CountdownOrDateFor(TimeSpan remaining, UtcTime date, bool isLastArena) {
    if (remaining <= std::chrono::days(30)) return CountdownFor(remaining);
    return UnlockCountdown{fmt::format("Unlocks at {} on {}", isLastArena ? " 12 am UTC" : "  12 am UTC",
                                       date::format("%b %d, %Y", date)), 60};
}

}  // namespace torvik
