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
    Reset();
    view_.pageIndicationManager->CreateIndicators(static_cast<int>(view_.ftueSteps.size()));
    ShowNext();
}

void PuzzleFTUENavigator::Reset() const {
    for (const auto& page : view_.ftueSteps) page->Hide();
}

void PuzzleFTUENavigator::ShowNext() {
    if (pageIndex_ + 1 == std::ssize(view_.ftueSteps)) return OnFtueFinish();
    TurnTo(pageIndex_ + 1);
    if (showFtuePages_.insert(pageIndex_).second) {
        AnalyticsEventBuilders::BuildMilestone("battle_ftue", "stage_", pageIndex_ + 1).Send();
    }
}

void PuzzleFTUENavigator::ShowPrevious() {
    if (pageIndex_ > 0) TurnTo(pageIndex_ - 1);
}

void PuzzleFTUENavigator::TurnTo(int index) {
    if (pageIndex_ >= 0) view_.ftueSteps[pageIndex_]->Hide();
    pageIndex_ = index;
    view_.ftueSteps[index]->Show();
    view_.pageIndicationManager->FocusPage(index);
    view_.prevButton->SetInteractable(index > 0);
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
