// Elements that are shown and hidden with an animation: by fading, or by sliding away.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace torvik {

class UIElement : public Component {
public:
    Node& rect() const { return GetNode(); }

    virtual void Hide() = 0;
    virtual void Show() = 0;
};

// Fades its node.
class FadeDisableEnable final : public UIElement {
public:
    void Hide() override;
    void Show() override;

    float fadeDuration = 0.5F;
    bool disableOnHide = true;

private:
    Tween fade_;
};

// Slides between the place where it starts and that of a sibling, in `moveSpeed` seconds.
class SlidingUIElement final : public UIElement {
public:
    SlidingUIElement(Ref<Node> hidePosition, float moveSpeed)
        : hidePosition_(std::move(hidePosition)), moveSpeed_(moveSpeed) {}

    void Hide() override;
    void Show() override;

private:
    void OnStarted() override { showOffset_ = GetNode().Offset(); }
    void OnFrame() override;

    Ref<Node> hidePosition_;
    float moveSpeed_;
    // An offset rather than a position, so that it still holds after the window has been resized.
    Vec2 showOffset_;
    Tween move_;
};

}  // namespace torvik
