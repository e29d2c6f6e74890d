// Draws the eye along a row of pointers by showing them one after another.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace torvik {

class PointerAnimationHelper final : public Component {
public:
    struct View {
        std::vector<Ref<Node>> pointers;
        bool playSequential = true;
        // Seconds for which each pointer shows.
        float cycleTime = 0.3F;
        int loops = 1;
    };

    explicit PointerAnimationHelper(View view) : view_(std::move(view)) {}

    // Each ends a sequence that is under way.
    void StartShowing();
    void DisableAll() { SetAll(false); }
    void ShowSimultaneously() { SetAll(true); }

private:
    void SetAll(bool shown);
    Task<> ShowInTurn();

    View view_;
};

}  // namespace torvik
