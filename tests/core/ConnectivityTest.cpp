/*
 * Starts the game in the lobby, cuts and restores the network, and steps game time to see what the
 * player meets: a popup, a panel, a pause or the way out of a battle. What happens depends on the
 * kind of battle and on how long the loss lasts, so the seconds stepped in each test are chosen to
 * lie on one side of a delay.
 */
#include "core/ExtraUtils.h"
#include "core/sound/Sounds.h"
#include "match/journey/JourneyProgress.h"
#include "online/battle/PVPGameManager.h"
#include "tests/core/StartedGame.h"

namespace torvik {
namespace {

constexpr const char* kKickOut = "Kicking out to lobby";

class Connectivity : public StartedGame {
public:
    Connectivity() {
        StartWithBareScenes();
        WaitForScene(kLobby);
    }

    // Until the watchdog has noticed.
    void Switch(bool isOn) {
        SetNetwork(isOn);
        WaitUntil([&] { return ExtraUtils::isConnected() == isOn; }, "the watchdog", 5);
    }
};

TEST_F(Connectivity, PausesBehindThePopupAndThenThePanelUntilTheNetworkReturns) {
    Switch(false);
    Tap("tryAgain");
    Step(5);
    EXPECT_TRUE(HasText("Reconnecting"));
    EXPECT_TRUE(OndrixUtils::isGamePaused());

    Switch(true);
    EXPECT_EQ(log.Count("skipping first check"), 1);
    EXPECT_FALSE(HasText("Reconnecting"));
    EXPECT_FALSE(OndrixUtils::isGamePaused());
}

TEST_F(Connectivity, ABlipShorterThanThePopupsDelayLeavesNoPopup) {
    Switch(false);
    // Set directly and not through Switch, which would let time run until the watchdog reacts. The
    // two checks are asked for by hand instead, before the popup is due.
    SetNetwork(true);
    DI::di().extraUtils->CheckInternet();
    DI::di().extraUtils->CheckInternet();
    Step(3);
    EXPECT_FALSE(HasButton("tryAgain"));
    EXPECT_FALSE(OndrixUtils::isGamePaused());
}

TEST_F(Connectivity, LetsBattlesAgainstTheBotGoOn) {
    DI::di().pvpGameManager->OnPvbStart();
    Switch(false);
    // Longer than the 36 seconds after which the next test expects a live battle to be left.
    Step(40);
    EXPECT_FALSE(HasButton("tryAgain"));
    EXPECT_EQ(log.Count(kKickOut), 0);
}

// A first loss of 20 seconds is ended before the second begins. If the time were added up, the
// player would be out after 16 more seconds; instead 34 pass quietly and the exit falls within the
// next two.
TEST_F(Connectivity, LeavesALiveBattleAfterTheFullDelayFromTheLatestLoss) {
    Drive().Load("Ftue_PuzzleV2");
    const auto beginLiveBattle = [] {
        OndrixUtils::Journey().confNakamaBattle = OndrixUtils::FindNode("M_1");
        DI::di().pvpGameManager->OnPvpStart();
    };
    beginLiveBattle();
    Switch(false);
    Step(20);
    Switch(true);
    Step(1);
    Drive().Load("Ftue_PuzzleV2");
    beginLiveBattle();
    Switch(false);
    Step(34);
    EXPECT_EQ(log.Count(kKickOut), 0);
    Step(2);
    EXPECT_TRUE(HasScene(kLobby));
    WaitForButton("tryAgain");
}

TEST_F(Connectivity, DrawsTheNativeToastForAMoment) {
    EventsModel::SHOW_NATIVE_TOASTER.Raise("<s>hello</s>");
    Step(1);
    // The tags must appear as typed, so the toast does not read them as markup.
    EXPECT_TRUE(HasText("<s>hello</s>"));
    Step(2);
    EXPECT_FALSE(HasText("hello"));
}

}  // namespace
}  // namespace torvik
