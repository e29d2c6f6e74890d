/*
 * Scales and colours the dots and passes the focus along the row. CreateIndicators has to run
 * before FocusPage, which ignores an index that has no dot.
 */
#include "lobby/tutorial/IndicationDotManager.h"

namespace torvik {

void PageIndicationDot::Init() {
    // Read just once: after UnFocus the node is already shrunk, and a second reading would shrink
    // it further.
    if (!focusedScale_) focusedScale_ = GetNode().Scale();
}

void PageIndicationDot::Focus() {
    Init();
    GetNode().SetScale(*focusedScale_);
    view_.dotImage->SetColor(view_.focusColor);
    focusState_ = FocusState::FOCUSED;
}

void PageIndicationDot::UnFocus() {
    Init();
    GetNode().SetScale(*focusedScale_ * view_.unfocusedSize);
    view_.dotImage->SetColor(isUsed() ? view_.usedColor : view_.unUsedColor);
    // A dot that was never focused stays UNUSED and keeps unUsedColor.
    if (isUsed()) focusState_ = FocusState::UNFOCUSED;
}

void IndicationDotManager::CreateIndicators(int count) {
    for (int i = 0; i < count; ++i) {
        availableIndicators_.emplace_back(view_.indicationDotTemplate(view_.container))->UnFocus();
    }
}

void IndicationDotManager::FocusPage(int index) {
    if (index < 0 || index >= std::ssize(availableIndicators_)) return;
    if (currentIndicator_) currentIndicator_->UnFocus();
    currentIndicator_ = availableIndicators_[index];
    currentIndicator_->Focus();
}

}  // namespace torvik
