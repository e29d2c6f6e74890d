/*
 * Draws one mark per puzzle and shows which page is current. Init rebuilds the row and has each
 * mark raise CHANGE_SOLUTION_IDX with its own index when tapped. The page change comes back
 * through OnBoardIdxChange, which sets scale and colour along the whole row.
 */
#include "companions/solutions/SolutionsNavIndicatorView.h"

#include "core/EventsModel.h"
#include "engine/tween/Tween.h"

namespace torvik::Solutions {
namespace {

constexpr float defaultScale = 0.8F;
constexpr float zoomedScale = 1.1F;
constexpr Color defaultIndicatorColor = Color::Hex(0xFFFFFF, 67 / 255.0F);
constexpr Color highlightIndicatorColor = Color::Hex(0x6DDAFF, 120 / 255.0F);

}  // namespace

void SolutionsProfileStar::ChangeHighlight(bool highlight) const {
    view.indicator->SetColor(highlight ? highlightIndicatorColor : defaultIndicatorColor);
}

void SolutionsNavIndicatorView::Init(const std::vector<PerPuzzleStatsData>& data) {
    GetNode().DestroyChildren();
    indicators_.clear();
    for (const PerPuzzleStatsData& puzzle : data) {
        // The size before the append is this mark's index: 0 for the first.
        const int index = static_cast<int>(indicators_.size());
        SolutionsProfileStar& star = view_.indicatorPrefab(GetNode(), index);
        star.view.image->SetSprite(puzzle.isSelfCorrect ? view_.spriteStar : view_.spriteCross);
        if (!puzzle.isSelfCorrect) star.view.image->SetColor(*Color::Parse("#FF6767"));
        star.view.button->onClick.Subscribe(this, [index] { EventsModel::CHANGE_SOLUTION_IDX.Raise(index); });
        tween::PunchScale(star.view.image->GetNode(), {1.5F, 1.5F}, 0.7F, 2, 0.3F);
        indicators_.emplace_back(star);
    }
    OnBoardIdxChange(0);
}

// The mark left behind needs no record: the whole row is set again, so it falls back to 0.8 as the
// new one grows to 1.1.
void SolutionsNavIndicatorView::OnBoardIdxChange(int idx) const {
    for (int index = 0; const auto& star : indicators_) {
        const bool isCurrent = index++ == idx;
        star->GetNode().SetScale(isCurrent ? zoomedScale : defaultScale);
        star->ChangeHighlight(isCurrent);
    }
}

}  // namespace torvik::Solutions
