// The lobby's history: the totals, and the battles after the tutorial, newest first. A tap on one opens its
// review. Only the rows in sight exist, so the list scrolls as fast with thousands as with ten.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/input/ScrollView.h"
#include "online/history/SingleHistoryView.h"

namespace torvik {
namespace Solutions {
class SolutionsManager;
}

namespace History::View {

class BattleHistoryView final : public Component {
public:
    struct View {
        Ref<ScrollView> scrollRect;
        std::function<SingleHistoryView&(Node& container)> singleHistoryTemplate;
        // From one row to the next.
        float rowPitch = 0;
        Ref<GameText> matchCountText;
        Ref<GameText> totalGamesText;
        Ref<GameText> totalWinsText;
        Ref<GameText> winPercentageText;
        // Shown instead of an empty list.
        Ref<Node> emptyNotice;
        Ref<Solutions::SolutionsManager> solutionsManager;
        Ref<Node> loadingPanel;
    };

    explicit BattleHistoryView(View view) : view_(std::move(view)) {}

private:
    struct Row {
        Ref<SingleHistoryView> view;
        // Of the battle it shows, from the top.
        int position = -1;
    };

    void OnStarted() override;
    void OnFrame() override { ShowRowsInSight(); }
    static std::span<const BattleHistory> Battles();
    void UpdateStatistics() const;
    void ShowRowsInSight();
    void OnClickBattleHistory(const BattleHistory& record);

    View view_;
    std::vector<Row> allHistoryViews_;
};

}  // namespace History::View
}  // namespace torvik
