// Leafs through the tutorial's pages, and reports the first view of each. Next on the last page, like Close
// on any, leads to the lobby.
#pragma once

#include <set>
#include <stack>
#include <vector>

#include "engine/input/Button.h"

namespace torvik {

class FTUEFunction;
class IndicationDotManager;

class PuzzleFTUENavigator final : public Component {
public:
    struct View {
        std::vector<Ref<FTUEFunction>> ftueSteps;
        Ref<Button> nextButton;
        Ref<Button> prevButton;
        Ref<IndicationDotManager> pageIndicationManager;
    };

    explicit PuzzleFTUENavigator(View view) : view_(std::move(view)) {}

    void ShowNext();
    void ShowPrevious();
    void OnCloseButton() const;

private:
    using Pages = std::stack<Ref<FTUEFunction>>;

    void OnStarted() override;
    void BakeStacks();
    void Reset() const;
    void TurnPage(Pages& from, Pages& onto, int step);
    void EnableNext();
    // The button stays in use: it now ends the tutorial.
    void DisableNext() { isNextAvailable_ = false; }
    void EnablePrev() { view_.prevButton->SetInteractable(isPrevAvailable_ = true); }
    void DisablePrev() { view_.prevButton->SetInteractable(isPrevAvailable_ = false); }
    static void OnFtueFinish();

    View view_;
    Pages nextFtuesStack_;
    Pages prevFtuesStack_;
    Ref<FTUEFunction> currentFtue_;
    bool isNextAvailable_ = false;
    bool isPrevAvailable_ = false;
    int pageIndex_ = -1;
    std::set<int> showFtuePages_;
};

}  // namespace torvik
