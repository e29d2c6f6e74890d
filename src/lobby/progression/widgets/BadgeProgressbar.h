// The bar between two arena badges: a fill, a marker for each sub-milestone, and the trophy count.
#pragma once

#include <functional>
#include <vector>

#include "engine/draw/Image.h"
#include "engine/tween/Tween.h"
#include "ui/widgets/GameText.h"

namespace torvik {

class BadgeProgressbar final : public Component {
public:
    struct View {
        Ref<Image> filler;
        Ref<GameText> trophyCountIndicator;
        // Adds one marker to the bar; they space themselves.
        std::function<Node&()> addMarker;
        float fillSpeed = 1;  // seconds
    };
    explicit BadgeProgressbar(View view) : view_(std::move(view)) {}

    bool isBusy() const { return fill_.IsActive(); }
    void SetFiller(float share);
    // Takes over from a fill that is still running.
    Tween SetFillerWithAnimation(float share);
    // `max` is -1 when no arena follows.
    void UpdateTrophy(int current, int max);
    void ShowSubMilestoneMarkers(int count);

private:
    View view_;
    std::vector<Ref<Node>> subMsIndicators_;
    Tween fill_;
};

}  // namespace torvik
