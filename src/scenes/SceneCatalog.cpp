/*
 * Ties the name of each scene to the function that builds it, so that the rest of the game can
 * load a scene by name without including its header. RegisterScenes has to run before the first
 * load by name. The names are plain strings, so a misspelt one still compiles.
 */
#include "scenes/SceneCatalog.h"

#include "engine/scene/Scenes.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/economy/EntryFeeScene.h"
#include "scenes/init/InitScene.h"
#include "scenes/init/SoundSettingsScene.h"
#include "scenes/lobby/LobbyScene.h"
#include "scenes/matchmaking/MatchmakingScene.h"
#include "scenes/profile/ProfileScene.h"
#include "scenes/progression/BadgeLadderScene.h"
#include "scenes/results/ResultScenes.h"
#include "scenes/store/StoreScene.h"
#include "scenes/story/StoryScenes.h"
#include "scenes/tutorial/TutorialScene.h"

namespace torvik::scenes {

// Each builder is handed over as a function and not called here. Names and builders do not always
// match in wording: "Torvik" is the battle and "MainMenuScene" the lobby.
void RegisterScenes() {
    // Start-up.
    Scenes::Register("Init", BuildInitScene);

    // The lobby.
    Scenes::Register("MainMenuScene", BuildLobbyScene);
    Scenes::Register("SettingsPanel", BuildSettingsScene);

    // Before the battle.
    Scenes::Register("MatchMakingSim_Torvik", BuildMatchmaking);

    // The battle.
    Scenes::Register("Torvik", BuildBattleScene);

    // After the battle.
    Scenes::Register("ResultScene", BuildResultScene);
    Scenes::Register("XpProgressScene", BuildXpProgressScene);

    // The store and the profile.
    Scenes::Register("IAPStore", BuildStoreScene);
    Scenes::Register("SelfProfile", BuildSelfProfileScene);

    // Tutorials and story.
    Scenes::Register("NPCConversationScene", BuildConversationScene);
    Scenes::Register("Ftue_PuzzleV2", BuildTutorialScene);

    // Off the player's road.
    Scenes::Register("IntroScene", BuildIntroScene);
    Scenes::Register("PieceUnlockScene", BuildPieceUnlockScene);
    Scenes::Register("JourneyPopupScene", BuildJourneyPopupScene);
    Scenes::Register("LevelSelectScene", BuildLevelSelectScene);
    Scenes::Register("RewardsChest", BuildRewardsChestScene);
    Scenes::Register("BadgeLadderScene", BuildBadgeLadderScene);
    Scenes::Register("EntryFeeScene", BuildEntryFeeScene);
    // A different scene from "SettingsPanel" above, with a builder of its own; the two names are
    // not interchangeable.
    Scenes::Register("SoundSettings", BuildSoundSettingsScene);
}

}  // namespace torvik::scenes
