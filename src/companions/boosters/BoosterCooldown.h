// The wait before a booster can be used again. It runs in game time, and its node shows while it lasts.
#pragma once

#include "ui/widgets/GameText.h"

namespace torvik {

class BoosterCooldown final : public Component {
public:
    explicit BoosterCooldown(Ref<GameText> coolDownText) : coolDownText_(std::move(coolDownText)) {}

    void Begin(float seconds);
    bool IsRunning() const { return GetNode().IsActive(); }

    Event<> onEnded;

private:
    void OnCreated() override { GetNode().SetActive(false); }
    Task<> CountDown(float seconds);

    Ref<GameText> coolDownText_;
};

}  // namespace torvik
