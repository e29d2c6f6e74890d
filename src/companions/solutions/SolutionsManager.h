// The review of a battle, one page a puzzle: on the result screen for the last battle, and in the history for
// a stored one. Opening it marks that battle as viewed.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "companions/solutions/SolutionsBoardPair.h"
#include "companions/solutions/SolutionsNavIndicatorView.h"
#include "ui/widgets/GameButton.h"

namespace torvik {

struct BattleHistory;

namespace Solutions {

class SolutionsManager final : public Component {
public:
    struct View {
        // All that shows while the review is open.
        Ref<Node> panel;
        Ref<Node> boardsContainer;
        std::function<SolutionsBoardPair&(Node& container)> boardPairPrefab;
        Ref<SolutionsNavIndicatorView> navIndicatorView;
        Ref<Button> closeButton;
        Ref<Button> btnNext;
        Ref<Button> btnPrevious;
        Ref<GameText> counterText;
        // Only the result screen has one.
        Ref<GameButton> triggerButton;
        // Takes the last battle when it starts.
        bool autoPopulateSolutions = true;
    };

    explicit SolutionsManager(View view) : view_(std::move(view)) {}

    // While the pages are being built, and while it is open.
    bool isBusy() const { return building_.IsRunning() || view_.panel->IsActive(); }

    void CreateSolutions(const MatchStatsData& matchStats, Action onComplete = {});
    void PrepareSolutions(const BattleHistory& record, Action onComplete);
    void Trigger();
    // Trigger, reported as a click.
    void OnShowButtonClicked();
    void EnableTriggerButton() { view_.triggerButton->SetInteractable(true); }
    void DisableTriggerButton() { view_.triggerButton->SetInteractable(false); }

    void ShowNext() { JumpToIdx(currIdx_ + 1); }
    void ShowPrevious() { JumpToIdx(currIdx_ - 1); }
    void JumpToIdx(int idx);

private:
    void OnCreated() override;
    void OnStarted() override;
    static Task<> FinishBuilding(Action onComplete);
    void ShowSolutions();
    void OnCloseClicked();
    void OnIndexUpdate();

    View view_;
    std::vector<Ref<SolutionsBoardPair>> boardPairs_;
    Routine building_;
    // From 0.
    int battleNumber_ = 0;
    std::string matchId_;
    int currIdx_ = 0;
    std::set<int> viewedPuzzles_;
};

}  // namespace Solutions

using Solutions::SolutionsManager;

}  // namespace torvik
