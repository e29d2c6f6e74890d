/*
 * Scrolls by shifting the content by one clamped distance, which drags, glides and the setters all
 * change through MoveTo. While a drag lasts, OnFrame measures its speed, and after the release
 * that same velocity carries the content on and fades. The wheel just adds to the velocity and
 * leaves the movement to OnFrame.
 */
#include "engine/input/ScrollView.h"

#include "engine/base/Time.h"

namespace torvik {
namespace {

// Speeds are canvas units a second.
constexpr float kFriction = 4;
constexpr float kStandstill = 10;
// One notch changes the speed by 220 * 4 = 880; fading at a rate of 4 a second, that carries about
// 880 / 4 = 220 units.
constexpr float kUnitsPerNotch = 220;
// How quickly the measured speed of a drag follows the pointer.
constexpr float kSpeedTracking = 20;

}  // namespace

void ScrollView::OnCreated() {
    GetNode().ClipChildren();
    if (axis_ == Axis::Vertical) {
        content_->Place(anchor::kTop).FillWidth();
    } else {
        content_->Place(anchor::kLeft).FillHeight();
    }
}

float ScrollView::Distance() const {
    // distance_ can lie past the end when the content has shrunk, until the next MoveTo.
    return std::min(distance_, MaxDistance());
}

float ScrollView::MaxDistance() const {
    const Vec2 excess = content_->Size() - GetNode().Size();
    return std::max(0.0F, axis_ == Axis::Vertical ? excess.y : excess.x);
}

void ScrollView::SetDistance(float distance) {
    velocity_ = 0;
    MoveTo(distance);
}

float ScrollView::NormalizedPosition() const {
    const float max = MaxDistance();
    const float share = max > 0 ? Distance() / max : 0;
    return axis_ == Axis::Vertical ? 1 - share : share;
}

void ScrollView::SetNormalizedPosition(float position) {
    SetDistance(MaxDistance() * (axis_ == Axis::Vertical ? 1 - position : position));
}

void ScrollView::OnPointerDown(const Pointer& pointer) {
    dragged_ = interactable_;
    velocity_ = 0;
    lastPointer_ = pointer.pressPosition;
}

void ScrollView::OnPointerDrag(const Pointer& pointer) {
    if (dragged_) MoveTo(distance_ + Along(pointer.position - std::exchange(lastPointer_, pointer.position)));
}

bool ScrollView::TakesDrag(Vec2 travelled) const {
    // More than half of the travel must lie along the axis, so within 60 degrees of it: a vertical
    // view takes (8, 5), as 10 > 9.4, but not (8, 4), as 8 < 8.9.
    return interactable_ && MaxDistance() > 0 && std::abs(Along(travelled)) * 2 > travelled.Length();
}

bool ScrollView::OnWheel(float notches) {
    if (!interactable_ || MaxDistance() <= 0) return false;
    // A glide of just that length.
    velocity_ -= notches * kUnitsPerNotch * kFriction;
    return true;
}

void ScrollView::OnFrame() {
    const float seconds = Time::RealDelta();
    if (dragged_ && seconds > 0) {
        // If the pointer rests before the release, the speed sinks towards zero and no glide
        // follows.
        velocity_ =
            Lerp(velocity_, (distance_ - lastFrameDistance_) / seconds, Clamp01(seconds * kSpeedTracking));
    } else if (!dragged_) {
        const float wanted = distance_ + velocity_ * seconds;
        // Runs at rest too, which brings the distance back into range after a change of size.
        MoveTo(wanted);
        velocity_ *= std::exp(-kFriction * seconds);
        if (distance_ != wanted || std::abs(velocity_) < kStandstill) velocity_ = 0;
    }
    lastFrameDistance_ = distance_;
}

void ScrollView::MoveTo(float distance) {
    // std::clamp would let NaN through, and each later step would keep it.
    distance = std::isnan(distance) ? 0 : std::clamp(distance, 0.0F, MaxDistance());
    if (std::exchange(distance_, distance) == distance) return;
    const bool isVertical = axis_ == Axis::Vertical;
    content_->SetOffset(isVertical ? Vec2{0, distance} : Vec2{-distance, 0});
    onValueChanged.Raise(isVertical ? Vec2{0, NormalizedPosition()} : Vec2{NormalizedPosition(), 0});
}

float ScrollView::Along(Vec2 vector) const {
    return axis_ == Axis::Vertical ? vector.y : -vector.x;
}

}  // namespace torvik
