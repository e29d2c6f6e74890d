// The gentle rival of the first battles often lets its clock run out. Once the player has nothing left to do,
// this runs the game faster until the rival is done too: the outcome is the same, and the wait is short.
#pragma once

#include "engine/scene/Component.h"

namespace torvik {

class RivalFastForward final : public Component {
    void OnStarted() override;
    void OnDestroyed() override { Stop(); }
    Task<> Begin();
    void Stop();

    bool isRunning_ = false;
};

}  // namespace torvik
