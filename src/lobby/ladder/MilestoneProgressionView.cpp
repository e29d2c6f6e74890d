/*
 * Builds the ladder's items from the arena data, gives the bar its counts and trophy map, and
 * keeps the scroll view at the filler's height. ladder_ gives each item its number from the
 * bottom, while displayedItems_ sizes the bar and unlockedItems_ sets its ticks. The bar is laid
 * out before the scroll is measured, because the measurement reads the filler's height.
 */
#include "lobby/ladder/MilestoneProgressionView.h"

#include "lobby/ladder/MilestoneProgressBarView.h"
#include "lobby/ladder/Signal.h"
#include "ui/layout/AutoScrollHelper.h"

namespace torvik {

void MilestoneProgressionView::Display(std::vector<MSViewData> data, int trophies) {
    milestoneData_ = std::move(data);
    trophies_ = trophies;
    // Prefixed segments take up room on the bar without having an item, so the count starts from
    // them.
    displayedItems_ = view_.prefixedMilestoneCount;
    CreateMilestones();
    const auto highest =
        std::find_if(milestoneData_.rbegin(), milestoneData_.rend(), std::not_fn(&MSViewData::isLocked));
    if (highest != milestoneData_.rend()) FocusHighestUnlockedMilestone(highest->id);
    GenerateProgressMap();
    Run(SetProgressBar(true));
    DoAutoScroll();
}

void MilestoneProgressionView::CreateMilestones() {
    for (const MSViewData& arena : milestoneData_) {
        AddMilestone(arena);
        CreateSubMilestones(arena);
    }
}

void MilestoneProgressionView::AddMilestone(const MSViewData& arena) {
    // The increment comes first, so the lowest arena gets index 1 and the start template.
    MilestoneUIItem& item =
        (++milestoneIndex_ == 1 ? view_.startMilestoneTemplate : view_.milestoneTemplate)(arena);
    item.SetView(milestoneIndex_, arena);
    milestoneObjects_.Add(arena.id, item);
    ladder_.push_back(arena.id);
    ++displayedItems_;
    if (!arena.isLocked) ++unlockedItems_;
}

void MilestoneProgressionView::CreateSubMilestones(const MSViewData& arena) {
    for (const MSChildViewData& child : arena.subMilestones) AddChildMilestone(child, arena.isLocked);
}

void MilestoneProgressionView::AddChildMilestone(const MSChildViewData& child, bool isArenaLocked) {
    SubMilestoneView& item = view_.subMsTemplate(child);
    item.SetView(child);
    item.Hide(isArenaLocked);
    subMilestoneData_.Add(child.id, child);
    subMsObjects_.Add(child.id, item);
    // Hidden items are numbered too, so numbers do not shift when they appear. With an open arena
    // and a locked one, each with 2 sub-milestones, ladder_ holds 6 ids but only 4 items count as
    // displayed.
    ladder_.push_back(child.id);
    if (!isArenaLocked) ++displayedItems_;
    if (!child.isLocked) ++unlockedItems_;
}

void MilestoneProgressionView::DisplaySubMilestones(const std::vector<MSChildViewData>& children) {
    for (const MSChildViewData& child : children) {
        SubMilestoneView& item = *subMsObjects_.At(child.id);
        // Only an item that was hidden adds to the count, so showing the same arena's children
        // twice does no harm.
        if (item.isHidden()) ++displayedItems_;
        item.Hide(false);
    }
}

void MilestoneProgressionView::FocusHighestUnlockedMilestone(const std::string& id) {
    UnfocusMilestones();
    milestoneObjects_.At(id)->SetFocus(true);
}

void MilestoneProgressionView::UnfocusMilestones() {
    for (const auto& [id, item] : milestoneObjects_) item->SetFocus(false);
}

int MilestoneProgressionView::NumberOf(const std::string& id) const {
    const auto found = std::ranges::find(ladder_, id);
    return found == ladder_.end() ? 0 : static_cast<int>(found - ladder_.begin()) + 1;
}

// Without animation. Nothing is ever locked again.
void MilestoneProgressionView::UnlockLowest(int count) {
    // A count of 0 raises nothing, yet the loop still brings the items in line with
    // unlockedItems_; Interrupt relies on this when no reward was playing.
    unlockedItems_ = std::max(unlockedItems_, count);
    for (const MSViewData& arena : milestoneData_) {
        // Numbers rise along the arenas, so the first one beyond the limit ends the walk. With an
        // arena, its 2 sub-milestones and a second arena, a count of 3 unlocks the first three and
        // stops at number 4.
        if (NumberOf(arena.id) > unlockedItems_) break;
        milestoneObjects_.At(arena.id)->Unlock(false);
        DisplaySubMilestones(arena.subMilestones);
        FocusHighestUnlockedMilestone(arena.id);
        for (const MSChildViewData& child : arena.subMilestones) {
            if (NumberOf(child.id) <= unlockedItems_) subMsObjects_.At(child.id)->Unlock(false);
        }
    }
    // Done at once and not through a routine, so the bar is right even if the caller switches the
    // node off next.
    LayOutProgressBar(true);
}

void MilestoneProgressionView::GenerateProgressMap() {
    std::vector<int> progressMap;
    for (const MSViewData& arena : milestoneData_) {
        // Follows the order of ladder_, so a place in the map and an item's number agree.
        progressMap.push_back(arena.trophiesReq);
        for (const MSChildViewData& child : arena.subMilestones) progressMap.push_back(child.unlockTrophy);
    }
    view_.progressBarView->SetTrophyMap(std::move(progressMap));
}

Task<> MilestoneProgressionView::SetProgressBar(bool withFiller) {
    // Segment sizes are read from the bar's node, so this waits until the frame that added or
    // showed items has ended.
    co_await EndOfFrame();
    LayOutProgressBar(withFiller);
}

void MilestoneProgressionView::LayOutProgressBar(bool withFiller) {
    // Initialize sets the filler's height and thereby ends a running fill; UpdateView leaves the
    // filler alone.
    if (withFiller) {
        view_.progressBarView->Initialize(displayedItems_, unlockedItems_, trophies_);
    } else {
        view_.progressBarView->UpdateView(displayedItems_, unlockedItems_);
    }
    // A ladder that has grown moves everything in the scroll view, and no frame should show that.
    JumpToFiller();
}

// A scroll position is a share of the way that the ladder can travel. Measured against its whole height, the
// player's place would leave the window in the upper arenas.
void MilestoneProgressionView::MeasureForScroll() {
    view_.autoscroll->UpdateValues(view_.scrollView->MaxDistance(), view_.progressBarView->filledHeight(),
                                   view_.scrollView->GetNode().Size().y);
    view_.autoscroll->CalculateRatios();
}

void MilestoneProgressionView::JumpToFiller() {
    MeasureForScroll();
    view_.autoscroll->AutoScroll(false);
}

void MilestoneProgressionView::DoAutoScroll() {
    // Stops the previous job, so that repeated requests leave one pending scroll.
    scrollJob_.Stop();
    scrollJob_ = Run(AutoScroll(false));
}

Task<> MilestoneProgressionView::AutoScroll(bool animate) {
    if (!animate) {
        co_await NextFrame();
        JumpToFiller();
        co_return;
    }
    const Signal arrival;
    // Paired with the release at the end. A routine stopped in between never gets there, which is
    // why Interrupt resets the count itself.
    BlockUserInteraction(true);
    co_await NextFrame();
    MeasureForScroll();
    view_.autoscroll->AutoScroll(true, arrival.Sender());
    co_await arrival.Sent();
    BlockUserInteraction(false);
}

void MilestoneProgressionView::BlockUserInteraction(bool state) {
    // A count and not a flag, because animations overlap: after two starts and one end it is 1,
    // and touches stay blocked.
    runningAnimations_ += state ? 1 : -1;
    view_.touchBlocker->SetActive(runningAnimations_ > 0);
}

}  // namespace torvik
