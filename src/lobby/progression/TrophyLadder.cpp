/*
 * Answers which rung a trophy count has reached, which comes next and what a rung needs, by linear
 * search. Rungs stay in the order they were added, so they have to be added by rising need.
 */
#include "lobby/progression/TrophyLadder.h"

#include <algorithm>

#include "economy/config/KeyedMap.h"

namespace torvik {

void TrophyLadder::Add(int level, std::string id) {
    if (std::ranges::count(trophyList_, id, &Rung::id) > 0) {
        throw BrokenConfiguration("The milestone \"" + id + "\" is on the ladder twice");
    }
    trophyList_.push_back({level, std::move(id)});
}

int TrophyLadder::GetLevelFromId(std::string_view id) const {
    return GetLevelAbove(id, 0);
}

int TrophyLadder::GetLevelAbove(std::string_view id, std::size_t steps) const {
    // An unknown id gives the size as its position, so the range check below covers it too. With
    // three rungs, one step above the second gives the third; two steps give -1.
    const auto position = std::ranges::find(trophyList_, id, &Rung::id) - trophyList_.begin() + steps;
    return position < trophyList_.size() ? trophyList_[position].level : -1;
}

std::string TrophyLadder::GetItemAccordingLevel(int trophyCount) const {
    // A need is met by an equal count: with needs 0, 100 and 300, 100 trophies reach the second
    // rung.
    const auto unreached = FirstUnreached(trophyCount);
    return unreached == trophyList_.begin() ? "" : std::prev(unreached)->id;
}

std::string TrophyLadder::GetNextLevel(int currentTrophies) const {
    const auto unreached = FirstUnreached(currentTrophies);
    return unreached == trophyList_.end() ? "" : unreached->id;
}

auto TrophyLadder::FirstUnreached(int trophyCount) const -> std::vector<Rung>::const_iterator {
    return std::ranges::find_if(trophyList_, [=](const Rung& rung) { return rung.level > trophyCount; });
}

}  // namespace torvik
