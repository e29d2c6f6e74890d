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
    void OnFrame() override {
        const bool hasMore = scrollRect_->MaxDistance() > 0 && scrollRect_->NormalizedPosition() > 0;
        if (std::exchange(isShown_, hasMore) != hasMore) hasMore ? scrollArrow_->Show() : scrollArrow_->Hide();
    }

    Ref<ScrollView> scrollRect_;
    Ref<UIElement> scrollArrow_;
    bool isShown_ = false;
};

}  // namespace torvik
