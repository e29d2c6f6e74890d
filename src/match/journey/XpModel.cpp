/*
 * Keeps XP counted from the start of the current level and turns an award into as many level-ups
 * as it covers. Both tables are read by level minus one.
 */
#include "match/journey/XpModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/Logger.h"

namespace torvik::Ondrix::Economy {
namespace {

using LevelTable = std::array<int, XpModel::kTopLevel>;

constexpr LevelTable arrIntXPLevelThresholds{15, 100, 160, 230, 310, 400, 520, 650, 800, 1000};
constexpr LevelTable arrIntXPRewardsPerLevel{40, 50, 60, 70, 80, 90, 100, 110, 110, 120};

int getElementOrLast(const LevelTable& table, int index) {
    return table[std::min(static_cast<std::size_t>(index), table.size() - 1)];
}

}  // namespace

XpModel::XpModel(int initXp, int initLevel) : xp_(initXp), level_(std::clamp(initLevel, 1, kTopLevel)) {
    Logger::PrintFlowLog(fmt::format("Resuming Game with Level={} : XP={}", level_, xp_));
}

int XpModel::GetMaxXpInLevel(int level) const {
    return getElementOrLast(arrIntXPLevelThresholds, (level > 0 ? level : level_) - 1);
}

int XpModel::GetXpRewardForCurrentLevel() const {
    return getElementOrLast(arrIntXPRewardsPerLevel, level_ - 1);
}

void XpModel::AddXp(int delta) {
    // Has to come before the changes below, as it records the XP and level from before the award.
    progressInfo_ = {.fromXp = xp_, .fromLevel = level_, .awardedXp = delta};
    wasLevelUp_ = false;
    xp_ += delta;
    // One award can cross several levels: 10 XP at level 1 plus 110 makes 120, less 15 leaves 105
    // at level 2, less 100 leaves 5 at level 3, where the threshold of 160 ends the loop.
    while (xp_ >= GetMaxXpInLevel()) {
        xp_ -= GetMaxXpInLevel();
        wasLevelUp_ = true;
        level_ = std::min(level_ + 1, kTopLevel);
    }
    Logger::PrintImpLog(fmt::format("Adding XP :: delta={} : fromXp={} : toXp={} : fromLevel={} : toLevel={}",
                                    delta, progressInfo_.fromXp, xp_, progressInfo_.fromLevel, level_),
                        Logger::XpColor);
}

}  // namespace torvik::Ondrix::Economy
