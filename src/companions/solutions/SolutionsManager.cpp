/*
 * Fills a review with one page per puzzle and turns those pages. CreateSolutions rebuilds the
 * marks and pages from a battle's stats, taken from the last result at start or from a stored
 * battle by PrepareSolutions. The arrows, the CHANGE_SOLUTION_IDX event and opening the review all
 * pass through JumpToIdx, which bounds currIdx_ before OnIndexUpdate brings the view in line with
 * it.
 */
#include "companions/solutions/SolutionsManager.h"

#include <fmt/format.h>

#include "core/DI.h"
#include "core/EventsModel.h"
#include "core/GameRuntimeData.h"
#include "core/analytics/EventData.h"
#include "core/saving/ProgressSaver.h"
#include "economy/wallet/MatchResultData.h"
#include "online/history/BattlesHistoryManager.h"

namespace torvik::Solutions {

void SolutionsManager::OnCreated() {
    view_.panel->SetActive(false);
    EventsModel::CHANGE_SOLUTION_IDX.Subscribe(this, &SolutionsManager::JumpToIdx);
    view_.closeButton->onClick.Subscribe(this, &SolutionsManager::OnCloseClicked);
    view_.btnNext->onClick.Subscribe(this, &SolutionsManager::ShowNext);
    view_.btnPrevious->onClick.Subscribe(this, &SolutionsManager::ShowPrevious);
    if (view_.triggerButton) view_.triggerButton->AddListener(this, &SolutionsManager::Trigger);
}

void SolutionsManager::OnStarted() {
    if (view_.triggerButton && DI::di().progressSaver->MatchCount() <= 1) DisableTriggerButton();
    if (!view_.autoPopulateSolutions) return;
    // CreateSolutions leaves matchId_ alone, so it is set here first for the screen-view events to
    // carry.
    matchId_ = GameRuntimeData::LastResult().matchId;
    CreateSolutions(*GameRuntimeData::LastResult().Stats);
}

void SolutionsManager::PrepareSolutions(const BattleHistory& record, Action onComplete) {
    matchId_ = record.matchId;
    CreateSolutions(record.stats, std::move(onComplete));
}

void SolutionsManager::CreateSolutions(const MatchStatsData& matchStats, Action onComplete) {
    battleNumber_ = matchStats.battleNumber;
    view_.navIndicatorView->Init(matchStats.perPuzzleStats);
    view_.boardsContainer->DestroyChildren();
    // The old pages go with the container's children, so the references to them are dropped too.
    boardPairs_.clear();
    for (const PerPuzzleStatsData& puzzle : matchStats.perPuzzleStats) {
        boardPairs_.emplace_back(view_.boardPairPrefab(view_.boardsContainer))->Init(puzzle);
    }
    building_ = Run(FinishBuilding(std::move(onComplete)));
}

// Takes the callback by value so that it lives in the coroutine across both waits, the second
// ending the next frame.
Task<> SolutionsManager::FinishBuilding(Action onComplete) {
    co_await NextFrame();
    co_await EndOfFrame();
    onComplete();
}

void SolutionsManager::OnShowButtonClicked() {
    AnalyticsEventBuilders::Build_UI_CLICK_Event("view_solution_button", "match_end_screen").Send();
    Trigger();
}

void SolutionsManager::Trigger() {
    ShowSolutions();
    // Only the battle shown: marking the newest too would take the review button off one never reviewed.
    DI::di().battlesHistoryManager->MarkAsViewed(battleNumber_);
}

void SolutionsManager::ShowSolutions() {
    // The first page is chosen before the panel shows, so a reopened review does not open on the
    // page it was left on.
    JumpToIdx(0);
    view_.panel->SetActive(true);
    EventsModel::SOLUTION_SHOWN.Raise(battleNumber_);
}

void SolutionsManager::OnCloseClicked() {
    view_.panel->SetActive(false);
    AnalyticsEventBuilders::Build_UI_CLICK_Event("view_solution_close_button",
                                                 fmt::format("puzzle_{}", currIdx_ + 1))
        .Send();
}

// Of 5 pages, idx 5 gives 4 and idx -1 gives 0. With no pages the upper bound is -1, so the outer
// max is what keeps currIdx_ at 0.
void SolutionsManager::JumpToIdx(int idx) {
    currIdx_ = std::max(0, std::min(idx, static_cast<int>(boardPairs_.size()) - 1));
    OnIndexUpdate();
}

void SolutionsManager::OnIndexUpdate() {
    const int pages = static_cast<int>(boardPairs_.size());
    view_.btnPrevious->SetInteractable(currIdx_ > 0);
    view_.btnNext->SetInteractable(currIdx_ + 1 < pages);
    view_.counterText->SetText(pages == 0 ? "" : fmt::format("{0} / {1}", currIdx_ + 1, pages));
    if (pages == 0) return;

    for (int index = 0; const auto& page : boardPairs_) page->GetNode().SetActive(index++ == currIdx_);
    view_.navIndicatorView->OnBoardIdxChange(currIdx_);
    // The insert succeeds only for an index not yet in the set, so turning back to a page sends no
    // second event.
    if (viewedPuzzles_.insert(currIdx_).second) {
        AnalyticsEventBuilders::BuildScreenView(fmt::format("view_solution_puzzle_{}", currIdx_ + 1),
                                                "view_solution_screen", matchId_)
            .Send();
    }
}

}  // namespace torvik::Solutions
