// Leafs through the tutorial's pages, and reports the first view of each. Next on the last page, like Close
// on any, leads to the lobby.
#pragma once

#include <set>
#include <vector>

#include "engine/input/Button.h"

namespace torvik {

class FTUEFunction;
class IndicationDotManager;

class PuzzleFTUENavigator final : public Component {
public:
    struct View {
        std::vector<Ref<FTUEFunction>> ftueSteps;
        Ref<Button> prevButton;
        Ref<IndicationDotManager> pageIndicationManager;
    };

    explicit PuzzleFTUENavigator(View view) : view_(std::move(view)) {}

    void ShowNext();
    void ShowPrevious();
    void OnCloseButton() const;

private:
    void OnStarted() override;
    void Reset() const;
    void TurnTo(int index);
    static void OnFtueFinish();

    View view_;
    int pageIndex_ = -1;
    std::set<int> showFtuePages_;
};

}  // namespace torvik
