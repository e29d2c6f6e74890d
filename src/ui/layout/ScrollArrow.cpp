/*
 * A frame check notices when the list's scroll distance has changed and works out again whether an
 * arrow is needed. That check and the scroll event both end in OnScrollUpdate, which decides what
 * the arrow does.
 */
#include "ui/layout/ScrollArrow.h"

#include <fmt/format.h>

#include "support/Log.h"

namespace torvik {

void ScrollArrow::OnStarted() {
    scrollRect_->onValueChanged.Subscribe(this, &ScrollArrow::OnScrollUpdate);
}

// The list may be refilled, and the window resized, at any time.
void ScrollArrow::OnFrame() {
    if (scrollRect_->MaxDistance() != checkedDistance_) CheckToShowArrow();
}

void ScrollArrow::CheckToShowArrow() {
    Log::Info(fmt::format("ScrollArrow :: container height = {} :: content height = {}",
                          scrollRect_->GetNode().Size().y, scrollRect_->Content()->Size().y));
    checkedDistance_ = scrollRect_->MaxDistance();
    isScrollArrowNeeded_ = checkedDistance_ > 0;
    OnScrollUpdate();
}

void ScrollArrow::OnScrollUpdate() {
    // The position runs from 1 at the top to 0 at the bottom, where nothing is left to point to.
    const bool hasMore = isScrollArrowNeeded_ && scrollRect_->NormalizedPosition() > 0;
    // The exchange stores the new state and yields the old one, so scrolling on does not restart
    // the arrow's animation.
    if (std::exchange(isShown_, hasMore) != hasMore) hasMore ? scrollArrow_->Show() : scrollArrow_->Hide();
}

}  // namespace torvik
