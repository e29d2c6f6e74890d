// Small components that tie the control on their node to a sound.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {
namespace Popups {

// These two mute a channel of the SoundManager. They start switched on.
class MusicToggleManager final : public Component {
private:
    void OnStarted() override;
};

class VfxToggleManager final : public Component {
private:
    void OnStarted() override;
};

}  // namespace Popups

namespace Utils {

// Plays the game's usual click.
class SoundableButton final : public Component {
private:
    void OnStarted() override;
};

}  // namespace Utils
}  // namespace torvik
