// The review's page for one puzzle: the player's move and, under it if that was wrong, a correct one.
#pragma once

#include <functional>

#include "companions/solutions/SolutionsBoard.h"
#include "core/results/MatchStatsData.h"

namespace torvik::Solutions {

class SolutionsBoardPair final : public Component {
public:
    struct View {
        Ref<Node> yourMoveBoardParent;
        Ref<Node> correctMoveBoardParent;
        std::function<SolutionsBoard&(Node& area)> solutionBoardPrefab;
    };

    explicit SolutionsBoardPair(View view) : view_(std::move(view)) {}

    void Init(PerPuzzleStatsData data) { data_ = std::move(data); }

private:
    // The boards are built when the page is first shown: most pages never are.
    void OnStarted() override;
    SolutionsBoard& BuildBoard(Node& area) const;

    View view_;
    PerPuzzleStatsData data_;
};

}  // namespace torvik::Solutions
