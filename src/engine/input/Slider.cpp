/*
 * Keeps a value within its range and shows it as the right-hand anchor of the fill. Presses, drags
 * and range changes go through SetValue, which redraws before it raises the event.
 */
#include "engine/input/Slider.h"

namespace torvik {

void Slider::OnCreated() {
    ShowValue();
}

void Slider::SetValue(float value) {
    const float former = std::exchange(value_, std::isnan(value) ? min_ : std::clamp(value, min_, max_));
    // Needed even for an unchanged value, since SetRange may have altered its share of the range.
    ShowValue();
    if (value_ != former) onValueChanged.Raise(value_);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = std::max(min, max);
    SetValue(value_);
}

void Slider::OnPointerDrag(const Pointer& pointer) {
    const Rect track = fill_->Parent()->WorldRect();
    SetValue(Lerp(min_, max_, (pointer.position.x - track.min.x) / track.Size().x));
}

void Slider::ShowValue() {
    fill_->SetAnchors({0, 0}, {max_ > min_ ? (value_ - min_) / (max_ - min_) : 0, 1});
}

}  // namespace torvik
