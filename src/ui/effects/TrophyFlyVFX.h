// Ten flyers that stream from one place of a scene to another.
#pragma once

#include "ui/effects/ObjectFlyVFX.h"

namespace torvik {

// Joins an ObjectFlyVFX to two nodes of a scene. Creation adds ten flyers to its pool, so ShowVFX
// must come after that. The positions are read at each show, so the nodes may move in between.
class TrophyFlyVFX final : public Component {
public:
    struct View {
        Ref<ObjectFlyVFX> objectFlyVFX;
        Ref<Node> startPosition;
        Ref<Node> endPosition;
    };

    explicit TrophyFlyVFX(View view) : view_(std::move(view)) {}

    void ShowVFX() const {
        view_.objectFlyVFX->StartFlying(view_.startPosition->WorldPosition(),
                                        view_.endPosition->WorldPosition());
    }
    float Duration() const { return view_.objectFlyVFX->CalculateVFXDuration(); }

private:
    static constexpr int kFlyers = 10;

    void OnCreated() override { view_.objectFlyVFX->Setup(kFlyers); }

    View view_;
};

}  // namespace torvik
