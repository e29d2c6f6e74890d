#include "scenes/SceneCatalog.h"

#include "engine/scene/Scenes.h"
#include "scenes/init/InitScene.h"
#include "scenes/matchmaking/MatchmakingScene.h"

namespace torvik::scenes {

void RegisterScenes() {
    // Start-up.
    Scenes::Register("Init", BuildInitScene);

    // The lobby.

    // Before the battle.
    Scenes::Register("MatchMakingSim_Torvik", BuildMatchmaking);

    // The battle.

    // After the battle.

    // The store and the profile.

    // Tutorials and story.

    // Off the player's road.
}

}  // namespace torvik::scenes
