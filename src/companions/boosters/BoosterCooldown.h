// The wait before a booster can be used again. It runs in game time, and its node shows while it lasts.
#pragma once

#include "ui/widgets/GameText.h"

namespace torvik {

class BoosterCooldown final : public Component {
public:
    explicit BoosterCooldown(Ref<GameText> coolDownText) : coolDownText_(std::move(coolDownText)) {}

    void Begin(float seconds);
    // Takes off one frame. True in the frame in which it ends.
    bool Update();
    bool IsRunning() const { return GetNode().IsActive(); }

private:
    void OnCreated() override { GetNode().SetActive(false); }
    void ShowRemaining();

    float remaining_ = 0;
    Ref<GameText> coolDownText_;
};

}  // namespace torvik
