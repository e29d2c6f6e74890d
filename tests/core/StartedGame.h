// A whole game for the tests of start-up and the journey.
#pragma once

#include "core/DI.h"
#include "core/EventsModel.h"
#include "engine/scene/Scenes.h"
#include "tests/harness/GameTest.h"

namespace torvik {

class StartedGame : public GameTest {
public:
    static constexpr const char* kLobby = "MainMenuScene";
    static constexpr const char* kScript = "cloud/Prod/Player-Journey-Set/easy.ini";

    // Past the welcome, so that start-up ends in the lobby.
    StartedGame() {
        SetPref("player-expertise", "EASY");
        SetPref("progress-node", "Lobby");
    }

    // The scenes that the journey loads are left empty, so that nothing but the test moves it on.
    void StartWithBareScenes() {
        Start();
        for (const char* name : {kLobby, "MatchMakingSim_Torvik", "NPCConversationScene", "Ftue_PuzzleV2"}) {
            Scenes::Register(name, [](Node&) {});
        }
    }

    void Replace(const std::filesystem::path& file, const std::string& content) {
        EditContent(file, [&](std::string& text) { text = content; });
    }
};

}  // namespace torvik
