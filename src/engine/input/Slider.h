// A value in a range, shown by stretching `fill` over that share of its parent from the left. It is a plain
// bar unless made interactable.
#pragma once

#include "engine/input/PointerHandler.h"

namespace torvik {

class Slider final : public PointerHandler {
public:
    explicit Slider(Ref<Node> fill) : fill_(std::move(fill)) {}

    float Value() const { return value_; }
    // Clamped to the range.
    void SetValue(float value);
    float Min() const { return min_; }
    float Max() const { return max_; }
    void SetRange(float min, float max);
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    Event<float> onValueChanged;

    void OnPointerDown(const Pointer& pointer) override { OnPointerDrag(pointer); }
    void OnPointerDrag(const Pointer& pointer) override;
    bool TakesDrag(Vec2) const override { return interactable_; }
    bool TakesPointer() const override { return interactable_; }

private:
    void OnCreated() override;
    void ShowValue();

    Ref<Node> fill_;
    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool interactable_ = false;
};

}  // namespace torvik
