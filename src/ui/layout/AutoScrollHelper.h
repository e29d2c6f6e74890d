// Scrolls a long list so that the top of a filler, which grows from the list's bottom, stays in view.
#pragma once

#include "engine/input/ScrollView.h"

namespace torvik {

class AutoScrollHelper final : public Component {
public:
    struct View {
        Ref<ScrollView> scrollView;
        Ref<Node> contentRect;
        Ref<Node> fillerRect;
        Ref<Node> viewPanelrect;
        // Added to the filler's height.
        float progressOffset = 0;
        // Where in the window that point should lie, from 0 at the bottom to 1 at the top.
        float positioning = 0.5F;
        float speed = 0.5F;
    };

    explicit AutoScrollHelper(View view) : view_(std::move(view)) {}

    // Measures the three nodes anew.
    void RefreshValues();
    void UpdateValues(float contentH, float progressH, float windowH);
    void CalculateRatios();
    float CalcNormalizedPosition() const;

    // Only an animated scroll completes. One that is cut short by the next completes then.
    void AutoScroll(bool animate, Action onComplete = {});

private:
    Task<> ScrollTo(float target);

    View view_;
    float contentHeight_ = 0;
    float progressHeight_ = 0;
    float windowHeight_ = 0;
    float progressRatio_ = 0;
    float windowRatio_ = 0;
    Routine scrollJob_;
    Action prevJobCallback_;
};

}  // namespace torvik
