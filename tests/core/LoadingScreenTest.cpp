/*
 * Steps time in small amounts and reads nodes to check the curtain over scene loads and the fades
 * of scene changes. The tests register tiny scene builders by name and wait for the lobby before
 * they load or leave a scene, so the state after a short step belongs to the change under test.
 */
#include "engine/Inspector.h"
#include "match/journey/JourneyProgress.h"
#include "scenes/init/LoadingScreen.h"
#include "scenes/kit/Kit.h"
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
    // The lobby is already showing, so no load follows that could lift a fallen curtain again.
    OndrixUtils::GoToLobby();
    EXPECT_FALSE(hasFallen());

    Drive().Load("Elsewhere");
    Step(0.1);
    OndrixUtils::GoToLobby();
    EXPECT_TRUE(hasFallen());
}

TEST_F(LoadingScreen, LingersOverTheLobbyWithoutHoldingItUp) {
    StartWithBareScenes();
    Scenes::Register("Elsewhere", [](Node& root) { scenes::AddLoadingScreen(root).SetActive(true); });
    Scenes::Register(kLobby, [](Node& root) { scenes::AddButton(root, "play", "Play"); });
    WaitForScene(kLobby);
    Drive().Load("Elsewhere");
    Step(1);
    OndrixUtils::GoToLobby();
    Step(0.05);
    EXPECT_EQ(Scenes::ActiveName(), kLobby);
    EXPECT_THAT(Inspector::ReachableButtons(),
                testing::Contains(testing::Field(&Inspector::Sighting::text, "play")));
    const Ref<Node> curtain = Scenes::Find("canvas");
    ASSERT_TRUE(curtain);
    EXPECT_EQ(curtain->Opacity(), 1);
    Step(1);
    // The reference tests false once its node is gone, so the curtain is removed and not merely
    // transparent.
    EXPECT_FALSE(curtain);
}

using SceneChanges = StartedGame;

TEST_F(SceneChanges, FadeInAndEndInFullViewHoweverTheyAreCutShort) {
    StartWithBareScenes();
    Scenes::Register("Sheet", [](Node&) {});
    WaitForScene(kLobby);
    const Ref<Node> veil = Scenes::Find("SceneFade");
    // The second round begins 0.05 into the fades of the first and cuts them short; the exact end
    // values below must still be reached.
    for (int round = 0; round < 2; ++round) {
        Scenes::Load(kLobby);
        Scenes::LoadAdditive("Sheet");
        Step(0.05);
        EXPECT_GT(veil->Opacity(), 0.5F);
        EXPECT_LT(Scenes::RootOf("Sheet")->Opacity(), 1);
    }
    Step(0.3);
    EXPECT_EQ(veil->Opacity(), 0);
    EXPECT_EQ(Scenes::RootOf("Sheet")->Opacity(), 1);
}

}  // namespace
}  // namespace torvik
