/*
 * Draws a long list with a small pool of rows. OnStarted sizes the scroll content for the whole
 * list, fills in the totals and subscribes to scrolling; from then on ShowRowsInSight moves pooled
 * rows to the positions that have come into sight. Positions count from the top, while the records
 * are read from the back.
 */
#include "companions/history/BattleHistoryView.h"

#include <fmt/format.h>

#include "companions/solutions/SolutionsManager.h"
#include "core/DI.h"
#include "core/config/FeatureSwitchManager.h"
#include "online/history/BattlesHistoryManager.h"
#include "support/Log.h"

namespace torvik::History::View {

void BattleHistoryView::OnStarted() {
    const std::size_t count = Battles().size();
    view_.scrollRect->Content()->SetHeight(view_.rowPitch * static_cast<float>(count));
    view_.scrollRect->onValueChanged.Subscribe(this, &BattleHistoryView::ShowRowsInSight);
    view_.matchCountText->SetText(fmt::format("{} Matches", count));
    view_.emptyNotice->SetActive(count == 0);
    view_.loadingPanel->SetActive(false);
    UpdateStatistics();
    ShowRowsInSight();
}

std::span<const BattleHistory> BattleHistoryView::Battles() {
    const std::span all(DI::di().battlesHistoryManager->historyList());
    // A negative setting counts as 0, and the min below keeps subspan in range: 3 records with a
    // setting of 5 give an empty list.
    const auto FTUMatches = static_cast<std::size_t>(std::max(0, FeatureSwitches().freeMatchesEnd));
    return all.subspan(std::min(FTUMatches, all.size()));
}

void BattleHistoryView::UpdateStatistics() const {
    const HistoryTotals totals = HistoryTotals::Of(Battles());
    view_.totalGamesText->SetText(totals.games);
    view_.totalWinsText->SetText(totals.wins);
    view_.winPercentageText->SetText(totals.WinPercentage());
}

// Each position has its own row of the pool, so scrolling refills only the row that has just come into sight.
void BattleHistoryView::ShowRowsInSight() {
    const auto battles = Battles();
    const ScrollView& scroll = view_.scrollRect;
    const int count = static_cast<int>(battles.size());
    // The 2 covers rows cut off at both edges: a height of 950 at a pitch of 100 gives 9 + 2 = 11.
    const int inSight = std::min(count, static_cast<int>(scroll.GetNode().Size().y / view_.rowPitch) + 2);
    while (std::ssize(allHistoryViews_) < inSight) {
        SingleHistoryView& row = view_.singleHistoryTemplate(scroll.Content());
        row.SubscribeClick({this, &BattleHistoryView::OnClickBattleHistory});
        allHistoryViews_.push_back({row});
    }

    const int pool = static_cast<int>(allHistoryViews_.size());
    // Stopping at count - pool keeps the last window full: 50 battles and 11 rows stop at 39, the
    // oldest being position 49.
    const int first =
        std::max(0, std::min(static_cast<int>(scroll.Distance() / view_.rowPitch), count - pool));
    for (int position = first; position < first + pool; ++position) {
        // With 11 rows, moving from first 0 to 1 sends row 0 to position 11, and rows 1 to 10 stay
        // put.
        Row& row = allHistoryViews_[static_cast<std::size_t>(position % pool)];
        // Stores the new position while comparing. A new row starts at -1, so it is filled the
        // first time.
        if (std::exchange(row.position, position) == position) continue;
        const BattleHistory& battle = battles[static_cast<std::size_t>(count - 1 - position)];
        row.view->SetData(battle);
        Log::Info(fmt::format("BattleHistoryView :: battle {} :: isSolutionShown = {}", battle.battleNumber,
                              battle.isSolutionShown));
        row.view->GetNode()
            .SetName(fmt::format("battle{}", battle.battleNumber))
            .SetOffset({0, -view_.rowPitch * static_cast<float>(position)});
    }
}

void BattleHistoryView::OnClickBattleHistory(const BattleHistory& record) {
    // A tap during a running preparation is dropped, so its callback and loading panel stay its
    // own.
    if (view_.solutionsManager->isBusy()) return;
    view_.loadingPanel->SetActive(true);
    view_.solutionsManager->PrepareSolutions(record, {this, [this] {
                                                          view_.loadingPanel->SetActive(false);
                                                          view_.solutionsManager->OnShowButtonClicked();
                                                      }});
}

}  // namespace torvik::History::View
