// Goes with the store's ScrollView: reports, once for each opening, that the player has reached the bottom.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {

class ScrollRectConfig final : public Component {
public:
    // With `resetScroll` every opening starts at the top.
    explicit ScrollRectConfig(bool resetScroll) : resetScroll_(resetScroll) {}

    void ResetScroll();

private:
    void OnEnabled() override;
    void OnStarted() override;
    void AnalyticsOnScroll(Vec2 position);

    bool resetScroll_;
    bool sawAds_ = false;
};

}  // namespace torvik
