// Plays the vibration patterns asked for on the bus, unless the player has switched them off.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {

enum class HapticType { Constant, Emphasis, Heavy, Light, Pattern, Success, Failure, HeartBeat };

class HapticsManager final : public Component {
public:
    using HapticType = torvik::HapticType;

    bool isHapticsEnabled() const { return isHapticsEnabled_; }
    // The choice is saved.
    void EnableHaptics(bool isEnable);
    void Vibrate(HapticType type);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    bool isHapticsEnabled_ = true;
};

}  // namespace torvik
