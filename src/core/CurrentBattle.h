// The battle being played, as the connectivity watchdog weighs a lost network against it: what kind it is,
// how long the server waits for a silent player, and forgetting it. With none under way every kind reads
// false. Online play's battle manager sits above core and is one; it registers itself with DI as such.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace torvik {

class CurrentBattle : public Component {
public:
    // Against a person, found by matchmaking or invited.
    virtual bool isPvP() const = 0;
    // Against a bot that the game server put together.
    virtual bool isPvB() const = 0;
    virtual bool isTutorial() const = 0;
    // The puzzles come from the game server.
    virtual bool isNakamaGame() const = 0;
    // Forgets the battle, so that the journey does not execute it again.
    virtual void OnGameExit() = 0;
    // How long the server waits for a silent player; absent until the battle's setup has come.
    virtual std::optional<float> PlayerOfflineDelay() const = 0;
};

}  // namespace torvik
