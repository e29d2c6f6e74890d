/*
 * Keeps the battle history in memory and in ProfileSaver, one JSON text per battle number.
 * OnStarted takes the stored range of numbers, OnFrame works through it in batches, and
 * historyList reads whatever is left at once. Saving and marking go through historyList first, so
 * they work on the complete list. A finished and an unfinished battle both end in Save, which
 * widens the stored range, writes the record and clears the matching battle under way.
 */
#include "online/history/BattlesHistoryManager.h"

#include <fmt/format.h>

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/results/UnfinishedBattle.h"
#include "economy/wallet/MatchResultData.h"
#include "online/profile/ProfileSaver.h"
#include "support/Json.h"
#include "support/Log.h"

namespace torvik {
namespace {

constexpr int kRecordsPerFrame = 40;

void Store(const BattleHistory& record) {
    ProfileSaver::SaveHistory(record.battleNumber, DumpJson(record));
}

}  // namespace

void BattlesHistoryManager::OnStarted() {
    const int min = ProfileSaver::self_history_min_battle();
    const int max = ProfileSaver::selfHistory_max_battle();
    // -1 in either bound means nothing is stored; the fields then keep their empty range of 0 to
    // -1 and no load runs.
    if (min != -1 && max != -1) {
        nextToLoad_ = min;
        lastToLoad_ = max;
    }
    EventsModel::ON_BATTLE_END.Subscribe(this, &BattlesHistoryManager::SaveHistoryOnBattleEnd);
    DI::di().SetHistoryManager(this);
}

void BattlesHistoryManager::OnFrame() {
    for (int i = 0; i < kRecordsPerFrame && nextToLoad_ <= lastToLoad_; ++i) LoadNext();
}

const std::vector<BattleHistory>& BattlesHistoryManager::historyList() {
    while (nextToLoad_ <= lastToLoad_) LoadNext();
    return historyList_;
}

void BattlesHistoryManager::LoadNext() {
    // Advanced before the read, so a record that fails to parse is passed over and not tried
    // again. The counter is wider than int, so stepping past the largest battle number cannot
    // overflow.
    const auto number = static_cast<int>(nextToLoad_++);
    const std::string text = ProfileSaver::GetHistory(number);
    // The range may have gaps; a number without text adds no record.
    if (text.empty()) return;
    try {
        historyList_.push_back(ParseJson(text).get<BattleHistory>());
        // It is stored again under its own number, which must not be another battle's.
        historyList_.back().battleNumber = historyList_.back().stats.battleNumber = number;
        Log::Info(fmt::format("BattlesHistoryManager :: Loaded battle {}", number));
    } catch (const Json::exception& error) {
        Log::Warning(fmt::format("BattlesHistoryManager :: Skipping battle {} :: {}", number, error.what()));
    }
}

void BattlesHistoryManager::SaveHistoryOnBattleEnd(const MatchResultData& result) {
    // The result counts battles from 1 and the record from 0, so battle 1 is stored under 0. Stats
    // is dereferenced and must not be null.
    Save({false, result.battleNumber - 1, result.opp, *result.Stats, result.matchId});
}

void BattlesHistoryManager::RecordUnfinished(const UnfinishedBattle& battle) {
    MatchStatsData stats = battle.stats;
    stats.MatchOutcome = MatchStatsData::Outcome::DNF;
    // Whatever delta the interrupted battle carried, its record shows no trophy change.
    stats.trophyDelta = 0;
    stats.battleNumber = battle.battleNumber;
    // The puzzles never reached have no position to review.
    std::erase_if(stats.perPuzzleStats, [](const PerPuzzleStatsData& puzzle) { return !puzzle.fen; });
    // With none left, the row shows its count where the review button would open an empty review.
    const bool hasNothingToReview = stats.perPuzzleStats.empty();
    Save({hasNothingToReview, battle.battleNumber - 1, battle.opp, std::move(stats), battle.matchId});
}

void BattlesHistoryManager::Save(BattleHistory record) {
    // The older records must be in the list before this one is appended, or the order of oldest
    // first would break.
    historyList();
    // Taken now because the record is moved into the list below, while the number is still needed
    // after that.
    const int number = record.battleNumber;
    const int min = ProfileSaver::self_history_min_battle();
    // The first battle, number 0, finds -1 in both bounds and sets both to 0. Later ones move only
    // the bound they fall outside of, so the next start reads them all.
    if (min == -1 || min > number) ProfileSaver::SetSelf_history_min_battle(number);
    if (ProfileSaver::selfHistory_max_battle() < number) ProfileSaver::SetSelfHistory_max_battle(number);

    Store(historyList_.emplace_back(std::move(record)));
    // However it ended, the battle is in the history now.
    if (const auto underWay = BattleUnderWay::Read(); underWay && underWay->battleNumber - 1 == number)
        BattleUnderWay::Forget();
    Log::Info(
        fmt::format("BattlesHistoryManager :: Saved battle {} :: count = {}", number, historyList_.size()));
}

void BattlesHistoryManager::MarkAsViewed(int battleNumber) {
    historyList();
    // Searched from the newest end, so if two records share a number, the one saved last is found.
    const auto record = std::ranges::find(historyList_.rbegin(), historyList_.rend(), battleNumber,
                                          &BattleHistory::battleNumber);
    // The exchange returns the old flag, so only the first viewing writes to storage; an unknown
    // number changes nothing.
    if (record != historyList_.rend() && !std::exchange(record->isSolutionShown, true)) Store(*record);
}

}  // namespace torvik
