// Softens every change of scene. A scene that replaces another comes out of the sky, and one loaded over
// another fades in. The new scene runs and takes taps from its first frame: this only changes how it looks.
#pragma once

#include "engine/scene/Component.h"

namespace torvik::scenes {

void AddSceneFade(Node& parent);

// Goes on a curtain that hides a scene's last moment. A load is over before the curtain could be seen, so it
// stays over the next scene for long enough to be read, and lifts from there.
class LingeringCurtain final : public Component {
private:
    void OnCreated() override;
    Task<> Linger();

    Routine lingering_;
};

}  // namespace torvik::scenes
