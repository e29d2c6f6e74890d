#include "match/journey/JourneyProgress.h"
#include "scenes/init/LoadingScreen.h"
#include "tests/core/StartedGame.h"

namespace torvik {
namespace {

using LoadingScreen = StartedGame;

TEST_F(LoadingScreen, FallsOnlyWhenALoadWillLiftIt) {
    StartWithBareScenes();
    for (const char* name : {kLobby, "Elsewhere"}) {
        Scenes::Register(name, [](Node& root) { scenes::AddLoadingScreen(root).SetActive(true); });
    }
    const auto hasFallen = [] { return Scenes::Find("LoadingScreen")->Find("canvas")->IsActive(); };
    WaitForScene(kLobby);
    Step(0.1);
    OndrixUtils::GoToLobby();
    EXPECT_FALSE(hasFallen());

    Drive().Load("Elsewhere");
    Step(0.1);
    OndrixUtils::GoToLobby();
    EXPECT_TRUE(hasFallen());
}

}  // namespace
}  // namespace torvik
