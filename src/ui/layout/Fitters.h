// Small helpers that size or clip a node by something other than its parent.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace torvik {

// Keeps a text's node exactly as large as the text.
class TextScaler final : public Component {
    void OnStarted() override { GetNode().SetWidth(std::nullopt).SetHeight(std::nullopt); }
};

// Makes its node as wide as its content and as high as the row that holds it.
class ParentContentFitter final : public Component {
    void OnCreated() override { GetNode().SetWidth(std::nullopt).AlignSelf(Align::Stretch); }
};

// Shows only that part of its node which lies over another, wherever that one moves.
class ClipRectToTarget final : public Component {
public:
    explicit ClipRectToTarget(Ref<Node> target = {}) : target_(std::move(target)) {}

    const Ref<Node>& Target() const { return target_; }
    void SetTarget(Ref<Node> target) {
        target_ = std::move(target);
        if (IsActiveAndEnabled()) SetTargetClippingRect();
    }

    void SetTargetClippingRect() {
        if (target_) GetNode().SetClipRect(target_->WorldRect());
    }

private:
    void OnEnabled() override { SetTargetClippingRect(); }
    void OnFrame() override { SetTargetClippingRect(); }
    void OnDisabled() override { GetNode().SetClipRect(std::nullopt); }

    Ref<Node> target_;
};

}  // namespace torvik
