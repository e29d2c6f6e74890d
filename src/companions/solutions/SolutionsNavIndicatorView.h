// The review's row of marks: a star or a cross for each puzzle, which a tap turns to.
#pragma once

#include <functional>
#include <vector>

#include "core/results/MatchStatsData.h"
#include "engine/input/Button.h"

namespace torvik::Solutions {

class SolutionsProfileStar final : public Component {
public:
    struct View {
        Ref<Image> image;
        // Behind the image.
        Ref<Image> indicator;
        Ref<Button> button;
    };

    explicit SolutionsProfileStar(View parts) : view(std::move(parts)) {}

    void ChangeHighlight(bool highlight) const;

    const View view;
};

class SolutionsNavIndicatorView final : public Component {
public:
    struct View {
        std::function<SolutionsProfileStar&(Node& row, int index)> indicatorPrefab;
        Sprite spriteCross;
        Sprite spriteStar;
    };

    explicit SolutionsNavIndicatorView(View view) : view_(std::move(view)) {}

    void Init(const std::vector<PerPuzzleStatsData>& data);
    void OnBoardIdxChange(int idx) const;

private:
    View view_;
    std::vector<Ref<SolutionsProfileStar>> indicators_;
};

}  // namespace torvik::Solutions
