// A window onto a longer child, moved by drag, with inertia, and by the wheel. It anchors the content to its
// own top (or left) edge, stretches it the other way, and clips it.
#pragma once

#include "engine/input/PointerHandler.h"

namespace torvik {

class ScrollView final : public PointerHandler {
public:
    enum class Axis { Vertical, Horizontal };

    explicit ScrollView(Ref<Node> content, Axis axis = Axis::Vertical)
        : content_(std::move(content)), axis_(axis) {}

    const Ref<Node>& Content() const { return content_; }

    // How far it has scrolled from the top or the left, in canvas units. Setting it ends a glide.
    float Distance() const;
    float MaxDistance() const;
    void SetDistance(float distance);

    // From 0 at the bottom or the left to 1 at the top or the right.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    bool IsDragged() const { return dragged_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    // With the normalised position, on the axis that scrolls.
    Event<Vec2> onValueChanged;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override { dragged_ = false; }
    bool TakesDrag(Vec2 travelled) const override;
    bool OnWheel(float notches) override;

private:
    void OnCreated() override;
    void OnFrame() override;
    void MoveTo(float distance);
    float Along(Vec2 vector) const;

    Ref<Node> content_;
    Axis axis_;
    float distance_ = 0;
    float lastFrameDistance_ = 0;
    float velocity_ = 0;
    Vec2 lastPointer_;
    bool dragged_ = false;
    bool interactable_ = true;
};

}  // namespace torvik
