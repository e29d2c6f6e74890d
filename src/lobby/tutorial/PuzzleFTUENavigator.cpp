/*
 * Holds the pages in two stacks on either side of the current one. A turn moves the current page
 * onto one stack, takes the next from the other, and keeps the index, the dots and the buttons in
 * step.
 */
#include "lobby/tutorial/PuzzleFTUENavigator.h"

#include <fmt/format.h>

#include "core/Constants.h"
#include "core/analytics/EventData.h"
#include "engine/scene/Scenes.h"
#include "lobby/tutorial/FTUEFunction.h"
#include "lobby/tutorial/IndicationDotManager.h"
#include "match/journey/JourneyProgress.h"

namespace torvik {

void PuzzleFTUENavigator::OnStarted() {
    BakeStacks();
    Reset();
    view_.pageIndicationManager->CreateIndicators(static_cast<int>(view_.ftueSteps.size()));
    // ShowNext ends the tutorial while isNextAvailable_ is false, as it is at first, so it is
    // raised beforehand. With no pages it stays false and the tutorial finishes at once.
    if (!nextFtuesStack_.empty()) EnableNext();
    ShowNext();
}

void PuzzleFTUENavigator::BakeStacks() {
    // Filled in reverse, so that pages A, B, C leave A on top.
    nextFtuesStack_ = Pages(Pages::container_type(view_.ftueSteps.rbegin(), view_.ftueSteps.rend()));
}

void PuzzleFTUENavigator::Reset() const {
    for (const auto& page : view_.ftueSteps) page->Hide();
}

void PuzzleFTUENavigator::ShowNext() {
    if (!isNextAvailable_) return OnFtueFinish();
    TurnPage(nextFtuesStack_, prevFtuesStack_, 1);
    // True just for the first visit, so leafing back and forth reports a page once; index 0 goes
    // out as stage 1.
    if (showFtuePages_.insert(pageIndex_).second) {
        AnalyticsEventBuilders::BuildMilestone("battle_ftue", "stage_", pageIndex_ + 1).Send();
    }
}

void PuzzleFTUENavigator::ShowPrevious() {
    if (isPrevAvailable_) TurnPage(prevFtuesStack_, nextFtuesStack_, -1);
}

void PuzzleFTUENavigator::TurnPage(Pages& from, Pages& onto, int step) {
    if (currentFtue_) {
        currentFtue_->Hide();
        onto.push(currentFtue_);
    }
    currentFtue_ = from.top();
    from.pop();
    currentFtue_->Show();
    pageIndex_ += step;
    view_.pageIndicationManager->FocusPage(pageIndex_);
    // These flags also guard from.top() on the next turn, which must not be called on an empty
    // stack.
    nextFtuesStack_.empty() ? DisableNext() : EnableNext();
    prevFtuesStack_.empty() ? DisablePrev() : EnablePrev();
}

void PuzzleFTUENavigator::EnableNext() {
    isNextAvailable_ = true;
    view_.nextButton->SetInteractable(true);
}

void PuzzleFTUENavigator::OnCloseButton() const {
    const std::string stage = fmt::format("ftue_stage_{}", pageIndex_ + 1);
    AnalyticsEventBuilders::Build_UI_CLICK_Event("ftue_close_button", stage).Send();
    OnFtueFinish();
}

void PuzzleFTUENavigator::OnFtueFinish() {
    Scenes::Unload(SceneNameConstants::puzzleFtue);
    OndrixUtils::GoToLobby();
}

}  // namespace torvik
