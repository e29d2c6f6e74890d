// Shows an arrow while its node's list has more below.
#pragma once

#include "engine/input/ScrollView.h"
#include "ui/layout/UIElement.h"

namespace torvik {

class ScrollArrow final : public Component {
public:
    ScrollArrow(Ref<ScrollView> scrollRect, Ref<UIElement> scrollArrow)
        : scrollRect_(std::move(scrollRect)), scrollArrow_(std::move(scrollArrow)) {}

private:
    void OnStarted() override;
    void OnFrame() override;
    void CheckToShowArrow();
    void OnScrollUpdate();

    Ref<ScrollView> scrollRect_;
    Ref<UIElement> scrollArrow_;
    // The distance at the last check. A list that fits from the start leaves it at 0 and needs no
    // check.
    float checkedDistance_ = 0;
    bool isScrollArrowNeeded_ = false;
    // What the arrow was last told. Hide is called only after a Show, so the arrow has to start
    // hidden.
    bool isShown_ = false;
};

}  // namespace torvik
